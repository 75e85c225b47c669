#include "engine/ui/FontLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A game without its font would show no text at all, so a missing one stops it at the start.
TEST(FontLibrary, AMissingFontIsAnErrorThatNamesTheFile) {
    try {
        engine::FontLibrary fonts("/nonexistent/fonts");
        FAIL() << "made a library without fonts";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "cannot open file /nonexistent/fonts/DejaVuSans.ttf: No such file"),
                  std::string::npos)
            << e.what();
    }
    engine::FontLibrary fonts;
    EXPECT_NE(fonts.Get(20, true), nullptr);
}

}  // namespace
