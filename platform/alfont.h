// Our TrueType text kit for Allegro bitmaps, drawn with FreeType.
// Every call accepts a null font, a null bitmap or an empty text and then
// does nothing. Texts are decoded in Allegro's current text format.
#ifndef VYRN_ALFONT_H
#define VYRN_ALFONT_H

#include <allegro.h>

struct ALFONT_FONT;

// 0 on success.
int alfont_init(void);
// Closes the kit; fonts still alive stay usable until destroyed.
void alfont_exit(void);
// The font keeps its own copy of the bytes. Null or size <= 0 gives no font.
ALFONT_FONT* alfont_load_font_from_mem(const char* data, int data_len);
// h is the height of the text cell in pixels (ascender plus descender, as
// the font gives them); the em size is the largest that fits it. 0 on success.
int alfont_set_font_size(ALFONT_FONT* f, int h);
// Anti-aliased text; y is the top of the text cell (as textout), x its left end.
void alfont_textout_aa_ex(BITMAP* bmp, ALFONT_FONT* f, const char* s, int x, int y, int color, int backg);
// Anti-aliased text centred on x.
void alfont_textout_centre_aa(BITMAP* bmp, ALFONT_FONT* f, const char* s, int x, int y, int color);
// Width in pixels of the text at the current size (sum of advances).
int alfont_text_length(ALFONT_FONT* f, const char* s);
void alfont_destroy_font(ALFONT_FONT* f);

#endif
