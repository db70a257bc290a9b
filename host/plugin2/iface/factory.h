#pragma once
// The host's object factories by id. Each factory creates a new object owned
// by the caller, or answers null; the pointer is of the interface type the id
// names, converted to void*.

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

using FactoryFunc = void* (*)();

// Factory 1 creates an IEinstellungen, factory 3 an IFileSystemObject.
constexpr int FACTORY_EINSTELLUNGEN = 1;
constexpr int FACTORY_FILE_SYSTEM_OBJECT = 3;

// Null when the host has no factory under that id.
KIVO_PLUGIN2_API FactoryFunc getFactoryFuncById(int id);
// The host's side: installs (or, with null, removes) the factory of an id.
KIVO_PLUGIN2_API void setFactoryFuncById(int id, FactoryFunc factory);

}  // namespace kivo::plugin2::iface
