#pragma once

namespace toolkit {

// Places and sizes are in twips, 1/1440 inch. Qt's pixels are those of a 96 dpi screen; it scales them on denser ones.
inline constexpr int TwipsPerPixel = 15;

struct Point {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

struct Box {
    int left;
    int top;
    int width;
    int height;
};

struct Rgb {
    int red;
    int green;
    int blue;
};

struct Font {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
};

} // namespace toolkit
