#pragma once
// Reads the request text of a processing context into its payload blocks:
// one scan for the envelope and the block headers, then the rule engine's
// reader over the raw content of each block's Nutzdaten element. On success
// the block list is stored in the context.

namespace kivo::plugin2::iface {
class ILogger;
class IProcessingContext;
}  // namespace kivo::plugin2::iface

namespace kivo::yel2 {

// 0 when every block was read and the list is stored; otherwise 610301006,
// 610301252, 610301109 or 610001001 with an error line (the logger may be
// null). Out-of-memory, texts that cannot be decoded and a null context
// (std::invalid_argument) leave as exceptions.
int readNutzdaten(kivo::plugin2::iface::IProcessingContext* kontext, kivo::plugin2::iface::ILogger* logger);

}  // namespace kivo::yel2
