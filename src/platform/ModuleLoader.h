#pragma once

#include <QtGlobal>

// The heavy parts of the platform (the web engine, the PDF engine, the media framework) live
// in modules of their own, loaded at their first use, so that a start that shows none of them
// maps none of their libraries. A module is a shared library beside this layer's library with
// one entry point of C linkage that hands out the module's implementation of an interface
// declared in this layer.
namespace ModuleLoader {

// The entry point `symbol` of the module `name` (lib<name>.so), the module loaded at the first
// call and never unloaded; null, with a warning, when it cannot be loaded or lacks the entry.
QFunctionPointer resolve(const char *name, const char *symbol);

// Loads the module `name` and nothing more (from any thread), so that its first use finds its
// libraries mapped; false when it cannot be loaded (its first use warns).
bool preload(const char *name);

// The module's entry, of type `Entry` (a function returning the module's object), called once;
// null when the module is missing.
template<class Module>
Module *load(const char *name, const char *symbol)
{
    using Entry = Module *(*)();
    const auto entry = reinterpret_cast<Entry>(resolve(name, symbol));
    return entry ? entry() : nullptr;
}

} // namespace ModuleLoader
