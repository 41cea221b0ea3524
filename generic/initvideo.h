// Video start-up and the system's event notifications.
#pragma once

#include <cstdint>

void initvideo();
void initrsx();

// System event callback, registered in slot 0.
void eventHandle(uint64_t status, uint64_t param, void* userdata);

// Process exit handler.
void appCleanup();
