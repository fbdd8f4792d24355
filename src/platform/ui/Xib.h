#pragma once

#include <QString>

#include <functional>

class View;

// Layout files in code: a name stands for a factory that builds a view tree, as a layout
// file would.
namespace Xib {

using Factory = std::function<View *()>;

// Registers (or replaces) the factory of a layout file.
void registerFactory(const QString &name, Factory factory);
void unregisterFactory(const QString &name);
bool contains(const QString &name);

// Builds the first view of the named layout file, then wakes every view the factory made:
// the top view first, then its descendants, depth first. An unknown name is a programming
// error and raises std::invalid_argument.
View *viewFromXib(const QString &name);

} // namespace Xib
