#if __has_feature(address_sanitizer)

/// What the leak checker passes over. PhysicsFS 3.0.2 never frees the 128 bytes that describe an archive in memory.
extern "C" const char* __lsan_default_suppressions() { return "leak:libphysfs\n"; }

#endif
