// A window with the renderer that the game asks for, which shows nothing but its clear colour at the game's pace until
// it is killed: what any such window holds before anything is drawn in it. Its one argument is the size, as WxH. It
// uses SDL alone, so that none of the game's libraries count towards it.

#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
  constexpr Uint32 kFrame = 1000 / 60;
  int width = 0;
  int height = 0;
  if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: %s WxH\n", argv[0]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer =
      window == nullptr
          ? nullptr
          : SDL_CreateRenderer(window, -1,
                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) return 1;
  for (;;) {
    const Uint32 start = SDL_GetTicks();
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_QUIT) return 0;
    }
    const Uint32 spent = SDL_GetTicks() - start;
    if (spent < kFrame) SDL_Delay(kFrame - spent);
  }
}
