#include "frame/poligono_textura.h"

#include "frame/acesso_dados.h"

namespace {
// The line type of background polygons (LC_TIPO_POLIGONO_2 of the terrain):
// rock; the other polygon type is the snowy mountain.
const int TIPO_POLIGONO_ROCHA = 15;
}  // namespace

void poligono_textura(BITMAP* contexto, int vertices, const int* points, int textura) {
    BITMAP* tex = bitmapDados(DADOS_CENARIO, textura == TIPO_POLIGONO_ROCHA ? CEN_PADRAO_ROCHA : CEN_TEXTURA_NEVE);
    drawing_mode(DRAW_MODE_COPY_PATTERN, tex, 0, 0);
    polygon(contexto, vertices, points, makecol(255, 0, 255));
    solid_mode();
}
