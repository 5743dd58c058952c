#include "render/Screen.h"

#include "render/Renderer.h"

void Screen::TakeScreenshot(const std::string& file) { Renderer::RequestScreenshot(file); }
