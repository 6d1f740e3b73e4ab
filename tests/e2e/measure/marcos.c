/* Preloaded into a program (LD_PRELOAD) to stamp the moments of its start-up
 * that pass through the graphics library: the window opened (first
 * set_gfx_mode that succeeds), "resources.dat" loaded, and the first frame
 * (first blit to the screen). Each stamp is one line "name epoch-ns" appended
 * to the file named by VYRN_MARCOS; after the first frame the process ends
 * when VYRN_MARCOS_SAIR is set. */
#define _GNU_SOURCE
#include <allegro.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void marca(const char *nome)
{
   const char *arquivo = getenv("VYRN_MARCOS");
   struct timespec t;
   FILE *f;
   clock_gettime(CLOCK_REALTIME, &t);
   if (!arquivo || !(f = fopen(arquivo, "a"))) return;
   fprintf(f, "%s %lld\n", nome, (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
   fclose(f);
}

int set_gfx_mode(int card, int w, int h, int v_w, int v_h)
{
   static int (*real)(int, int, int, int, int);
   static int aberta;
   int r;
   if (!real) real = (int (*)(int, int, int, int, int))dlsym(RTLD_NEXT, "set_gfx_mode");
   r = real(card, w, h, v_w, v_h);
   if (r == 0 && !aberta) { aberta = 1; marca("window"); }
   return r;
}

DATAFILE *load_datafile(const char *nome)
{
   static DATAFILE *(*real)(const char *);
   DATAFILE *d;
   if (!real) real = (DATAFILE * (*)(const char *))dlsym(RTLD_NEXT, "load_datafile");
   d = real(nome);
   marca("archive");
   return d;
}

void blit(BITMAP *src, BITMAP *dst, int sx, int sy, int dx, int dy, int w, int h)
{
   static void (*real)(BITMAP *, BITMAP *, int, int, int, int, int, int);
   static int primeiro = 1;
   if (!real) real = (void (*)(BITMAP *, BITMAP *, int, int, int, int, int, int))dlsym(RTLD_NEXT, "blit");
   real(src, dst, sx, sy, dx, dy, w, h);
   if (primeiro && dst == screen) {
      primeiro = 0;
      marca("frame");
      if (getenv("VYRN_MARCOS_SAIR")) _exit(0);
   }
}
