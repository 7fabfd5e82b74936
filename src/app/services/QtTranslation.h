#pragma once

class QCoreApplication;

// Qt's own texts (the standard buttons "Да", "Нет", "Отмена", the file
// dialogs) in Russian, from Qt's translation in its translations folder.
// False when the translation is not installed; Qt then speaks English.
bool installQtTranslation(QCoreApplication &app);
