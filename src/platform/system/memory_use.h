#pragma once

// The program's own memory, for watching long play (the driver's memory command, tests).
namespace platform {

struct memory_use {
    long resident_kb = 0;  // resident now
    long peak_kb = 0;      // the highest resident so far
};

// Zeros where the system cannot tell.
memory_use process_memory();

}  // namespace platform
