#pragma once
// The pictures compiled into the program (logo, icon). The library is static, so whoever
// shows its windows loads them once first: main(), and tools that render the windows.
void initAppResources();
