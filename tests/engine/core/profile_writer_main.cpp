// Helper of the profile store's kill test: writes an increasing "Counter" to the store at
// argv[1], with "Paid" at minus its value in the same transaction, and prints each value on
// stdout once its write has returned, until it is killed.
#include <cstdio>

#include "engine/core/ProfileStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROFILE_PATH\n", argv[0]);
        return 2;
    }
    const auto store = engine::ProfileStore::Open(argv[1]);
    for (int value = 1;; ++value) {
        {
            const engine::ProfileStore::Transaction together(*store);
            store->SetInt("Counter", value);
            store->SetInt("Paid", -value);
        }
        std::printf("%d\n", value);
        if (std::fflush(stdout) != 0)
            return 1;
    }
}
