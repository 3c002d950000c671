#pragma once

namespace korvi {

/// Installs Qt's own Chinese texts (file dialogs, print dialog, standard buttons), so that
/// Qt's dialogs speak the program's language. False when the translation files are missing.
bool LoadQtTranslations();

}  // namespace korvi
