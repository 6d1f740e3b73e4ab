/* The yardstick for the game's start-up time: a bare program that only opens
 * the same 400x300 32-bit window and shows one black frame. With --devices it
 * also installs what the game installs before its window (timer, 1 ms
 * counter, keyboard, mouse, joystick) and the sound after it. */
#include <allegro.h>
#include <stdio.h>
#include <string.h>

static volatile unsigned long ticks;
static void tick(void) { ticks++; }

int main(int argc, char **argv)
{
   int devices = argc > 1 && strcmp(argv[1], "--devices") == 0;
   BITMAP *buffer;

   if (allegro_init() != 0) return 1;
   if (devices) {
      install_timer();
      install_int_ex(tick, MSEC_TO_TIMER(1));
      install_keyboard();
      install_mouse();
      install_joystick(JOY_TYPE_AUTODETECT);
   }
   set_color_depth(32);
   if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 400, 300, 0, 0) != 0) {
      printf("set_gfx_mode: %s\n", allegro_error);
      return 1;
   }
   if (devices) install_sound(DIGI_AUTODETECT, MIDI_NONE, NULL);
   set_window_title("Bare");
   buffer = create_bitmap(SCREEN_W, SCREEN_H);
   clear_bitmap(buffer);
   blit(buffer, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
   destroy_bitmap(buffer);
   return 0;
}
END_OF_MAIN()
