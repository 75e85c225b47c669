#!/usr/bin/env python3
"""The advertising layer's objects in the generated scenes, and the ad manager prefab.

Every scene carries the ad manager (the mediator with its handlers, the reward router and the
ads service's start-up; the first copy lives for the whole run, later ones remove themselves)
and AdsIds (the second network's start-up and the remote ads switch). Panels get their
placements: an interstitial when a run ends, paced, the rectangle banner beside the pause, fail and
exit windows, rewarded videos behind the reward store's packs, and a close button on the main
menu's cross-promotion picture.

The scene generators call place_in_splash, place_in_menu or place_in_level on their list of
top-level objects. Run this file to write data/prefabs/ads/ads_manager.json.
"""
import json
import os

PREFAB = "prefabs/ads/ads_manager.json"
REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# A 320x50 strip at the bottom centre sits between the level's pedals and below the menus'
# bottom buttons.
BANNER_SIZE = "Banner"
BANNER_POSITION = "Bottom"


def ads_manager():
    def handler(name, kind, **fields):
        return {"name": name, "components": [dict({"type": kind, "enabled": False}, **fields)]}

    return {"name": "AdsManager", "components": [
        {"type": "AdsControl"},
        {"type": "AdMob_Varnik"},
        {"type": "Data"},
        {"type": "AdsMediatorManagerKw", "m_bannerSize": BANNER_SIZE,
         "m_bannerPosition": BANNER_POSITION,
         "bannerHandlers": ["Banner0"], "RectbannerHandlers": ["RectangleBanner0"],
         "interHandlers": ["Interstitial0"], "rewardedHandlers": ["Rewarded0"]},
    ], "children": [
        handler("Banner0", "AdMob_BannerHandler", dontDestroyOnLoad=True, BannerName="Smart Banner"),
        handler("RectangleBanner0", "AdMob_BannerHandler", dontDestroyOnLoad=True,
                BannerName="Rectangle Banner"),
        handler("Interstitial0", "AdMob_InterstitialHandler", dontDestroyOnLoad=True),
        handler("Rewarded0", "AdMob_RewardedVideoHandler"),
    ]}


def _every_scene(objects):
    # First in the scene: the mediator is there before any component of the scene wakes and
    # asks it for a banner.
    objects[:0] = [{"name": "AdsManager", "prefab": PREFAB},
                   {"name": "AdsIds", "components": [{"type": "AdsIds"}]}]


def _find(objects, path):
    name, _, rest = path.partition("/")
    for o in objects:
        if o.get("name") == name:
            return _find(o.get("children", []), rest) if rest else o
    raise KeyError("ads_placement: no object " + path)


def _add(objects, path, component):
    _find(objects, path)["components"].append(component)


def _close_button(ad_path):
    """A small close button in the top right corner of a house ad, which hides the ad."""
    close = ad_path + "/Close"
    return {"name": "Close", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
         "size": [40, 40], "offset": [-6, -6]},
        {"type": "Image", "color": "#263238d0"},
        {"type": "adsoff", "ads": ad_path},
        {"type": "ButtonClick"},
        {"type": "Button", "onClick": [{"object": close, "component": "adsoff",
                                        "operation": "adsfalse"},
                                       {"object": close, "component": "ButtonClick",
                                        "operation": "Play"}]},
    ], "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
         "size": [0, 0], "offset": [0, 0]},
        {"type": "Text", "text": "\u00d7", "fontSize": 30, "color": "#ffffff",
         "alignment": "MiddleCenter", "bold": True, "raycastTarget": False}]}]}


def place_in_splash(objects):
    _every_scene(objects)


def place_in_menu(objects):
    _every_scene(objects)
    _add(objects, "Canvas/ExitPanel", {"type": "bannerhide"})
    # A pack button chooses its pack, then asks for the video that pays it.
    for pack in ("Pack1", "Pack2"):
        button = next(c for c in _find(objects, "Canvas/Store/Window/" + pack)["components"]
                      if c["type"] == "Button")
        button["onClick"].append({"object": "Canvas/Store", "component": "IAPPanel",
                                  "operation": "ShowRewardedAd"})
    promo = "Canvas/MainPanel/Crosspromo"
    _find(objects, promo).setdefault("children", []).append(_close_button(promo))


# An interstitial comes with an outcome once the player has completed a first level, never at
# the review question, and at most once every three outcomes and two minutes of driving: about
# one every three or four levels for a player who finishes them, spaced enough that a failing
# one is not kept from retrying.
OUTCOMES_PER_AD = 3
MINUTES_PER_AD = 2


def place_in_level(objects):
    _every_scene(objects)
    objects.append({"name": "InterstitialPacing", "components": [
        {"type": "InterstitialPacing", "completePanel": "Canvas/CompletePanel",
         "failPanel": "Canvas/FailPanel", "reviewPanel": "Canvas/RatePanel",
         "interstitial": "InterstitialPacing/Interstitial", "outcomesPerAd": OUTCOMES_PER_AD,
         "minutesPerAd": MINUTES_PER_AD}], "children": [
        {"name": "Interstitial", "active": False, "components": [{"type": "Adscaller_Varnik"}]}]})
    for panel in ("Canvas/PausePanel", "Canvas/FailPanel"):
        _add(objects, panel, {"type": "bannerhide"})


if __name__ == "__main__":
    path = os.path.join(REPO, "data", PREFAB)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(ads_manager(), f, indent=1)
        f.write("\n")
