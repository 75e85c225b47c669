/*
 * Gives levels and outcomes their text names, with a fallback for values the switches do not list.
 */
#include "replay/Replay.h"

namespace replay {

std::string LevelName(const LevelId& level) {
    // Career levels count from 0, so level 6 reads "level 7"; a bike level keeps its number.
    const std::string number = std::to_string(level.level + (level.flow == Flow::Career ? 1 : 0));
    if (level.flow == Flow::Bike)
        return "bike level " + number;
    switch (level.mode) {
        case 0:
            return "level " + number;
        case 1:
            return "Hill Course level " + number;
        default:
            return "the Long Run";
    }
}

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Finish:
            return "finish";
        case Outcome::Wreck:
            return "wreck";
        case Outcome::OutOfFuel:
            return "fuel";
        case Outcome::Fall:
            return "fall";
        case Outcome::None:
            break;
    }
    // None comes here, and so would a value outside the enum.
    return "none";
}

}  // namespace replay
