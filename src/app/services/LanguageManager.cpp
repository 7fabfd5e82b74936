/*
 * Switches the interface between Russian and Kazakh by installing or removing one QTranslator,
 * taken either from a file reloaded on every switch to Kazakh or from the caller. Both register
 * calls reset to Russian first, so any installed translator is removed before it is dropped. Every
 * switch also updates ReferenceLists' choice of names.
 */
#include "app/services/LanguageManager.h"

#include "app/services/IniSettings.h"
#include "db/ReferenceLists.h"

#include <QCoreApplication>
#include <QTranslator>

LanguageManager::LanguageManager() = default;

LanguageManager::~LanguageManager() = default;

void LanguageManager::registerFile(const QString &fileName)
{
    setActive(Russian);
    m_file = fileName;
    m_translator.reset();
    m_given = false;
}

void LanguageManager::registerTranslator(std::unique_ptr<QTranslator> translator)
{
    setActive(Russian);
    m_file.clear();
    m_translator = std::move(translator);
    m_given = true;
}

void LanguageManager::setActive(int index)
{
    uninstall();
    // Any index other than Kazakh, out-of-range values included, counts as Russian.
    m_active = index == Kazakh ? Kazakh : Russian;
    ReferenceLists::setKazakhNames(m_active == Kazakh);
    if (m_active != Kazakh)
        return;
    if (!m_given) {
        // Read afresh: the file may have come or changed since the last switch.
        m_translator = std::make_unique<QTranslator>();
        if (!m_translator->load(m_file)) {
            // A failed load leaves no translator, so Kazakh stays active with Russian texts and
            // hasTranslations() stays false.
            m_translator.reset();
            return;
        }
    }
    if (m_translator && QCoreApplication::instance())
        m_installed = QCoreApplication::installTranslator(m_translator.get());
}

void LanguageManager::uninstall()
{
    if (m_installed && m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
    m_installed = false;
}

int LanguageManager::activeId() const
{
    return m_active == Kazakh ? LanguageId::Kazakh : LanguageId::Russian;
}
