#pragma once
// The print library is a shared object; the plug-in, built with hidden
// visibility, derives from its classes and casts to them, and the engine casts
// the plug-in's objects back. Every class of these headers is therefore
// declared with default visibility, so its type information has one home: this
// library.
#define KIVOPRINT2_API __attribute__((visibility("default")))
