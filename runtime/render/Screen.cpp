/*
 * Passes screenshot requests on to the Renderer, which saves the file.
 */
#include "runtime/render/Screen.h"

#include "runtime/render/Renderer.h"

void Screen::TakeScreenshot(const std::string& file) { Renderer::RequestScreenshot(file); }
