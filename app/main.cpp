/*
 * Passes the arguments after the program's name to the game.
 */
#include "app/Game.h"

int main(int argc, char** argv) {
    return app::RunGame({argv + 1, argv + argc});
}
