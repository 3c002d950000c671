#pragma once

#include <QGuiApplication>

#include <memory>

namespace korvi {

/// The Qt Gui the module's commands paint text with: korvi-cli needs no display for it, nor a
/// session's runtime folder.
std::unique_ptr<QGuiApplication> StartGuiSession();

}  // namespace korvi
