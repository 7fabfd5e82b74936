#pragma once

#include "app/services/LogManager.h"

#include <QString>

#include <memory>

class QTranslator;

// The interface languages: index 0 is Russian, the language of the program's
// own texts; index 1 is Kazakh, whose texts come from the language file
// registered at start. Making Kazakh active installs the file's translator in
// the application, which retranslates every window and the catalog at once;
// making Russian active removes it again.
//
// A missing or unreadable file is no error: Kazakh is then active all the
// same (the settings and everything the program chooses by the language
// follow it), but there are no translations, so the texts stay Russian.
class LanguageManager : public TSingleton<LanguageManager>
{
    friend class TSingleton<LanguageManager>;

public:
    enum Index { Russian = 0, Kazakh = 1 };

    // The Kazakh language file; Russian becomes active. The file is read at
    // each switch to Kazakh.
    void registerFile(const QString &fileName);
    // Kazakh with a translator of the caller's instead of the file's.
    void registerTranslator(std::unique_ptr<QTranslator> translator);

    void setActive(int index);
    int activeIndex() const { return m_active; }
    // The operating system's language identifier (LanguageId) of the active language.
    int activeId() const;
    bool isKazakh() const { return m_active == Kazakh; }
    // Whether the Kazakh translations are applied now.
    bool hasTranslations() const { return m_installed; }

private:
    LanguageManager();
    ~LanguageManager();
    void uninstall();

    QString m_file;
    std::unique_ptr<QTranslator> m_translator;
    bool m_given = false;     // the translator came with registerTranslator()
    bool m_installed = false;
    int m_active = Russian;
};
