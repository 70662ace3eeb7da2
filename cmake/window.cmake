# The real window: SDL2 video, keyboard and audio.
find_package(SDL2 REQUIRED)
file(GLOB DIVEBOMB_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl_*.cpp)
add_executable(divebomb src/platform/main_window.cpp ${DIVEBOMB_SDL_SOURCES})
target_link_libraries(divebomb PRIVATE divebomb_core SDL2::SDL2)
