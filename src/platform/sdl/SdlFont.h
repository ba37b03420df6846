#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Platform.h"
#include "platform/sdl/Bitmap.h"

namespace platform {

// A character's shape in white, with a clear margin.
struct GlyphBitmap {
    Bitmap pixels;
    // What the bitmap covers, in ems from the pen's place on the baseline.
    engine::Rect area;
};

class SdlFont : public engine::Font {
public:
    // Null for a file that is no font.
    static std::unique_ptr<SdlFont> open(const std::string& file);
    ~SdlFont() override;

    float advance(char32_t character, char32_t next) const override;
    // With an outline it is the band of that many pixels on either side of the shape's edge.
    GlyphBitmap rasterise(char32_t character, int pixelsPerEm, int outline) const;

private:
    struct Face;

    explicit SdlFont(const std::string& file);

    std::unique_ptr<Face> forMeasuring;
    std::unique_ptr<Face> forDrawing;
    mutable std::map<std::pair<char32_t, char32_t>, float> advances;
};

}  // namespace platform
