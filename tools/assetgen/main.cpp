// assetgen: draws the game's sprites and synthesises its sounds into one folder.
//   assetgen <output-folder>
//
// Output layout (the build writes it to ${CMAKE_BINARY_DIR}/assets). manifest.json lists every
// file with its pixel size and, for world sprites, worldSize in metres (100 pixels per metre),
// pivot, wheel mounts, seat, rider joints, nine-slice insets and loop flags.
//
//   sprites/vehicles/vehicle{0..3}_{body,wheel,wreck,preview}.png
//                                     0 rally jeep, 1 monster truck, 2 dirt bike, 3 heavy tractor
//   sprites/rider/{head,torso,upper_arm,lower_arm,upper_leg,lower_leg,foot}.png
//   sprites/pickups/{coin25,coin50,fuel}.png
//   sprites/props/{crate,explosive_crate,finish_flag,checkpoint_flag,arch,arch_inflatable}.png
//   sprites/props/{snowflake,spark,smoke,explosion,confetti0..4}.png          particles
//   sprites/backgrounds/bg{N}_{look}.png and bg{N}_{look}_{far,mid,near}.png   N = 0 meadow,
//                  1 desert, 2 snow, 3 night_city, 4 forest, 5 canyon_sunset, 6 beach, 7 moon
//   sprites/terrain/{dirt,sand,snow,rock}.png        fills that tile both ways
//   sprites/terrain/{grass_edge,snow_edge}.png       surface strips that tile along the ground
//   sprites/ui/buttons/{gas,brake,lean_back,lean_forward,pause,play,home,restart,next,back,
//                       settings,sound_on,sound_off,buy,video,close,arrow_left,
//                       arrow_right}.png
//   sprites/ui/icons/{coin,fuel,lock,star,star_empty,hand}.png
//   sprites/ui/panels/{panel,panel_dark,button_green,button_blue,button_orange,bar_back,
//                      bar_fill}.png                 nine-slice
//   sprites/ui/{title,progress_marker}.png, sprites/ui/promo/promo{0..3}.png
//   sprites/bikeflow/bike{1..3}_{frame,wheel,crank,preview}.png    the bike flow's bicycles
//   sprites/bikeflow/cyclist/{head,torso,arm,thigh,shin}.png       its rider
//   sprites/bikeflow/{flag_pole,flag_cloth,balloon_arch,slow_motion_sign}.png
//   sounds/bikeflow/{freewheel,riding}.wav, {crash,finish}.ogg     freewheel and riding loop
//   sounds/{engine_loop,click,coin,fuel,countdown_tick,countdown_beep}.wav,
//          {explosion,music_menu,music_level}.ogg      44.1 kHz mono; engine and music loop

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "tools/assetgen/AssetWriter.h"
#include "tools/assetgen/Backgrounds.h"
#include "tools/assetgen/Bicycles.h"
#include "tools/assetgen/BikeSounds.h"
#include "tools/assetgen/Cyclist.h"
#include "tools/assetgen/FlowProps.h"
#include "tools/assetgen/Interface.h"
#include "tools/assetgen/Music.h"
#include "tools/assetgen/ParallelJobs.h"
#include "tools/assetgen/Pickups.h"
#include "tools/assetgen/Props.h"
#include "tools/assetgen/Rider.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Terrain.h"
#include "tools/assetgen/TitleArt.h"
#include "tools/assetgen/Vehicles.h"

namespace {

std::vector<assetgen::Job> jobs(assetgen::AssetWriter& writer) {
    using namespace assetgen;
    std::vector<Job> list;
    list.push_back([&writer] { generateMenuMusic(writer); });
    list.push_back([&writer] { generateLevelMusic(writer); });
    list.push_back([&writer] { generateSoundEffects(writer); });
    for (int i = 0; i < kBackgroundCount; ++i) {
        list.push_back([&writer, i] { generateBackground(writer, i); });
    }
    list.push_back([&writer] { generateVehicles(writer); });
    list.push_back([&writer] { generateInterface(writer); });
    list.push_back([&writer] { generateTerrain(writer); });
    list.push_back([&writer] { generateTitleArt(writer); });
    list.push_back([&writer] { generateProps(writer); });
    list.push_back([&writer] { generateRider(writer); });
    list.push_back([&writer] { generatePickups(writer); });
    list.push_back([&writer] { generateBicycles(writer); });
    list.push_back([&writer] { generateCyclist(writer); });
    list.push_back([&writer] { generateFlowProps(writer); });
    list.push_back([&writer] { generateBikeSounds(writer); });
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argc > 0 ? argv[0] : "assetgen");
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    try {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            std::fprintf(stderr, "assetgen: cannot start PNG support: %s\n", IMG_GetError());
            return 1;
        }
        assetgen::AssetWriter writer(argv[1]);
        assetgen::runParallel(jobs(writer), std::thread::hardware_concurrency());
        writer.finish();
        IMG_Quit();
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("assetgen: %zu files, %.2f MB in %s, %.2f s\n", writer.fileCount(),
                    static_cast<double>(writer.totalBytes()) / 1e6, argv[1], seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
