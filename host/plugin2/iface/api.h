#pragma once
// The host framework's interfaces are shared between the host and modules that
// are built with hidden visibility. Their type information must be one and the
// same on both sides, so every interface is declared with default visibility
// and has its destructor (its key function) defined in the framework library.

#define KIVO_PLUGIN2_API __attribute__((visibility("default")))
