#pragma once
#include <fstream>
#include <string>

// Peak resident memory of this process so far, in KB.
inline long MemoriaKb() {
    std::ifstream f("/proc/self/status");
    std::string l;
    while (std::getline(f, l))
        if (l.rfind("VmHWM:", 0) == 0) return std::stol(l.substr(6));
    return 0;
}
