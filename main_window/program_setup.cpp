#include "main_window/program_setup.h"

#include <malloc.h>

namespace main_window {

namespace {

// Every append and every "to PBASIC" builds a new copy of a text that can be
// hundreds of kilobytes long and drops the old one. By default the C library
// hands such blocks back to the system and faults fresh pages in for the next
// copy, which costs more than the copying; keep them for reuse instead.
void keepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

}  // namespace

void setUpProgram(tk::Application& app) {
    keepFreedMemory();
    // The layouts were made for small, narrow captions: "Time: (tenths of
    // seconds)" must fit in 121 pixels and "Last Drive:" in 57.
    app.setFont("DejaVu Sans Condensed", 7.5f);
    tk::setProgramIcon("wayloom.ico");
}

}  // namespace main_window
