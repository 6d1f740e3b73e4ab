// Rotated sprites. The library's inline pivot_sprite and rotate_sprite shift
// their int positions left by 16 bits, which is undefined for a picture that
// starts left of or above the target (a negative x or y); these do the same
// drawing with multiplications instead.
#ifndef VYRN_SPRITES_H
#define VYRN_SPRITES_H

#include <allegro.h>

inline void pivotaSpriteFlip(BITMAP* bmp, BITMAP* sprite, int x, int y, int cx, int cy, fixed angulo, bool vflip) {
    bmp->vtable->pivot_scaled_sprite_flip(bmp, sprite, x * 0x10000, y * 0x10000, cx * 0x10000, cy * 0x10000, angulo,
                                          0x10000, vflip ? TRUE : FALSE);
}

// As pivot_sprite: the point (cx, cy) of the sprite lands on (x, y), turned by angulo.
inline void pivotaSprite(BITMAP* bmp, BITMAP* sprite, int x, int y, int cx, int cy, fixed angulo) {
    pivotaSpriteFlip(bmp, sprite, x, y, cx, cy, angulo, false);
}

// As pivot_sprite_v_flip.
inline void pivotaSpriteVFlip(BITMAP* bmp, BITMAP* sprite, int x, int y, int cx, int cy, fixed angulo) {
    pivotaSpriteFlip(bmp, sprite, x, y, cx, cy, angulo, true);
}

// As rotate_sprite: the sprite's top-left corner at (x, y), turned about its centre.
inline void giraSprite(BITMAP* bmp, BITMAP* sprite, int x, int y, fixed angulo) {
    bmp->vtable->pivot_scaled_sprite_flip(bmp, sprite, x * 0x10000 + sprite->w * 0x10000 / 2,
                                          y * 0x10000 + sprite->h * 0x10000 / 2, sprite->w * 0x8000,
                                          sprite->h * 0x8000, angulo, 0x10000, FALSE);
}

#endif
