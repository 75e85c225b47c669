#pragma once
// Which square cells of a picture show anything, and which are solid. A cell is clear when
// every pixel in it and within kMargin pixels around it has alpha 0: filtered sampling anywhere
// in it, or in a copy scaled up from it, then reads nothing but alpha 0, and blending that
// changes no pixel. It is solid when all those pixels have full alpha, so blending it changes
// nothing but costs a read of the target. Large pictures with wide clear and solid areas
// (silhouettes of hills over the sky) are drawn without the one and unblended in the other.
#include <SDL2/SDL_surface.h>

#include <vector>

namespace engine {

class AlphaCells {
  public:
    static constexpr int kSize = 16;  // pixels a side
    static constexpr int kMargin = 3;

    AlphaCells() = default;
    // One pass over the pixels, in any format.
    explicit AlphaCells(const SDL_Surface& picture);

    // Every pixel has full alpha.
    bool Opaque() const { return opaque_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool Visible(int column, int row) const { return visible_[Index(column, row)]; }
    bool Solid(int column, int row) const { return solid_[Index(column, row)]; }

  private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row * columns_ + column);
    }

    bool opaque_ = false;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> visible_;
    std::vector<bool> solid_;
};

}  // namespace engine
