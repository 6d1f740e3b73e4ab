// Polygons filled with a tiled scenery texture.
#ifndef VYRN_POLIGONO_TEXTURA_H
#define VYRN_POLIGONO_TEXTURA_H

#include <allegro.h>

// A polygon filled with the scenery pattern of line type 14 or 15, tiled from
// the target bitmap's origin.
void poligono_textura(BITMAP* contexto, int vertices, const int* points, int textura);

#endif
