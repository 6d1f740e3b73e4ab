// Writes a 32-bit memory bitmap as an 8-bit RGB PNG, for the build's tools
// (the contact sheet, the game screen's driver). Needs libpng.
#ifndef VYRN_GRAVAPNG_H
#define VYRN_GRAVAPNG_H

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include <allegro.h>

// Saves the bitmap as an 8-bit RGB PNG, returning false if the file cannot be opened, libpng
// cannot be set up, or libpng reports an error, which jumps back to the setjmp branch to free its
// structures and close the file. Each row is read with _getpixel32, so b must be a 32-bit bitmap;
// its colours are unpacked into a 3-bytes-per-pixel buffer reused for every row (400 pixels wide
// gives 1200 bytes). Success at the end also requires fclose to succeed.
inline bool gravaPng(BITMAP* b, const std::string& caminho) {
    FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(b->w), static_cast<png_uint_32>(b->h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> linha(static_cast<size_t>(b->w) * 3);
    for (int y = 0; y < b->h; ++y) {
        for (int x = 0; x < b->w; ++x) {
            const int c = _getpixel32(b, x, y);
            linha[static_cast<size_t>(x) * 3] = static_cast<png_byte>(getr32(c));
            linha[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(getg32(c));
            linha[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(getb32(c));
        }
        png_write_row(png, linha.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

#endif
