// The client executable (the display layer's test scene until the game root lands).
#include <cstdio>

int main() {
    std::puts("client");
    return 0;
}
