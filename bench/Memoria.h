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

// Resident memory of this process now, in KB.
inline long MemoriaActualKb() {
    std::ifstream f("/proc/self/status");
    std::string l;
    while (std::getline(f, l))
        if (l.rfind("VmRSS:", 0) == 0) return std::stol(l.substr(6));
    return 0;
}

// Starts the peak again from the memory in use now, so that the peak of one
// step can be told from the steps before it.
inline bool ReiniciaPicoMemoria() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    return static_cast<bool>(f);
}
