#pragma once
// The blockpuzzle program: command line, backend choice and the frame loop.
class Program {
public:
    static int Main(int argc, char** argv);
};
