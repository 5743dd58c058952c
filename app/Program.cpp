#include "app/Program.h"

int Program::Main(int, char**) { return 0; }
