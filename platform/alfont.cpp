// TEMPORARY placeholder: replaced by the FreeType implementation.
#include "platform/alfont.h"
int alfont_init(void) { return 0; }
void alfont_exit(void) {}
ALFONT_FONT* alfont_load_font_from_mem(const char*, int) { return nullptr; }
int alfont_set_font_size(ALFONT_FONT*, int) { return 0; }
void alfont_textout_aa_ex(BITMAP*, ALFONT_FONT*, const char*, int, int, int, int) {}
void alfont_textout_centre_aa(BITMAP*, ALFONT_FONT*, const char*, int, int, int) {}
int alfont_text_length(ALFONT_FONT*, const char*) { return 0; }
void alfont_destroy_font(ALFONT_FONT*) {}
