#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace rendertest {
namespace {

const engine::Color kRed{1, 0, 0, 1};

// A loaded picture is placed from its header and decoded when drawn, whether the decoding
// runs then or was started ahead on another thread.
TEST_F(RenderTest, PicturesDecodeWhenFirstUsedAndShow) {
    WriteImage("red.png", 6, 4, [](int, int) { return kRed; });
    Start(0);
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "prepared ahead" : "decoded on first draw");
        E().GetAssets().Clear();
        const auto sprite = E().GetAssets().Load<engine::Sprite>("red.png");
        ASSERT_TRUE(sprite);
        const engine::Texture& texture = *sprite->GetTexture();
        EXPECT_EQ(sprite->Rect().w, 6);
        EXPECT_EQ(sprite->Rect().h, 4);
        EXPECT_FALSE(texture.Decoded());
        if (ahead)
            sprite->Prepare();
        R().FillRect({0, 0, kWidth, kHeight}, engine::Color::Black());
        R().DrawTexture(texture, nullptr, {10, 10, 6, 4});
        EXPECT_TRUE(texture.Decoded());
        EXPECT_TRUE(texture.Opaque());
        EXPECT_TRUE(Near(R().ReadPixel(12, 12), kRed));
    }
    // Let go while its decoding may still be running.
    E().GetAssets().Clear();
    E().GetAssets().Load<engine::Sprite>("red.png")->Prepare();
    E().GetAssets().Clear();
}

// Files that are no picture, too large a picture or no file at all are refused as they load;
// a header that reads well, then nothing, loads on the header, and the fault is reported (once)
// when the picture is first drawn, which then draws nothing.
TEST_F(RenderTest, UndecodablePicturesAreReported) {
    WriteImage("broken.png", 8, 8, [](int, int) { return kRed; });
    {
        std::ifstream in(AssetDir() / "broken.png", std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        bytes.resize(33);  // cut off after the signature and the header chunk
        std::ofstream(AssetDir() / "broken.png", std::ios::binary) << bytes;
    }
    std::ofstream(AssetDir() / "notapicture.png") << "plain text";
    // A header that claims 20000 by 20000 pixels, which decoded would take 1.6 GB.
    WriteImage("huge.png", 8, 8, [](int, int) { return kRed; });
    {
        std::fstream huge(AssetDir() / "huge.png", std::ios::in | std::ios::out | std::ios::binary);
        huge.seekp(16);
        const char size[8] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20};
        huge.write(size, sizeof size);
    }
    ASSERT_EQ(mkfifo((AssetDir() / "pipe.png").c_str(), 0600), 0);
    Start(0);

    const struct {
        const char* file;
        std::string says;
    } refused[] = {
        {"notapicture.png", ""},
        {"huge.png", "20000x20000 pixels, larger than the 8192x8192 this renderer can draw"},
        {"pipe.png", "it is not a plain file"},
    };
    std::string why;
    for (const auto& c : refused) {
        why.clear();
        EXPECT_FALSE(R().LoadTexture(c.file, &why)) << c.file;
        EXPECT_FALSE(why.empty()) << c.file;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.file << ": " << why;
    }

    engine::LogCapture log;
    const auto texture = R().LoadTexture("broken.png", &why);
    ASSERT_TRUE(texture) << why;
    EXPECT_EQ(texture->Width(), 8);
    for (int frame = 0; frame < 2; ++frame) {
        R().FillRect({0, 0, kWidth, kHeight}, engine::Color::Black());
        R().DrawTexture(*texture, nullptr, {10, 10, 8, 8});
        EXPECT_TRUE(Near(R().ReadPixel(12, 12), engine::Color::Black()));
    }
    std::size_t reports = 0;
    for (const auto& line : log.Lines())
        reports += line.text.find("Cannot decode picture 'broken.png'") != std::string::npos;
    EXPECT_EQ(reports, 1u);
}

// A manifest of the wrong shape places every sprite by the defaults and says why.
TEST_F(RenderTest, MisshapenManifestLeavesDefaultPlacement) {
    WriteImage("red.png", 200, 100, [](int, int) { return kRed; });
    for (const char* manifest : {R"([1, 2])", R"({"pixelsPerMetre": "many"})"}) {
        SCOPED_TRACE(manifest);
        std::ofstream(AssetDir() / "manifest.json") << manifest;
        Start(0);
        engine::LogCapture log;
        const auto sprite = E().GetAssets().Load<engine::Sprite>("red.png");
        ASSERT_TRUE(sprite);
        EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100.f);
        EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
        if (manifest[0] == '[') {
            EXPECT_TRUE(log.ContainsError("manifest.json"));
        }
    }
}

}  // namespace
}  // namespace rendertest
