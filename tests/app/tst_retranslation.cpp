/*
 * Checks that switching the application language retranslates every window text of the main
 * window, and that removing the translator restores the original texts. A MarkingTranslator wraps
 * each translated string in ⟦ and ⟧. windowTexts walks the form's actions, menus, child widgets
 * and page captions, collecting each text with where it came from. unswitched reports any Cyrillic
 * left outside the marks. Each test gets a fresh database in init and starts the main window on
 * one card through start. It then installs the translator and lets posted events run before
 * checking, and cleanup removes the translator before destroying it.
 */
#include "app/mainwindow/BookPages.h"
#include "app/mainwindow/TForm1.h"
#include "db/TFDM.h"
#include "support/MainWindowFixture.h"
#include "support/MarkingTranslator.h"
#include "support/ScriptedPromptPort.h"
#include "support/TestDatabase.h"
#include "support/TestSql.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableView>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;
using Page = BookPages::Page;

namespace {

// Picks the lowest-numbered card that is not deleted and whose dwelling row is marked retired.
const QString DwellingLeft = u"select c.ID from KPU_CATAL c join KPU_RZHF r on r.ID_KPU_CATAL = c.ID"
                             " where coalesce(c.IS_DELETED, 0) = 0 and r.IS_RETIRED = 1 order by c.ID"_s;

// Labels that show the card, the settlement and the okrug: data, not window texts.
const QStringList DataLabels = {u"ID"_s,  u"LS"_s,  u"STREET"_s, u"HOUSE"_s, u"FLAT"_s,       u"FIO"_s,
                                u"RNN"_s, u"IIN"_s, u"BIN"_s,    u"NAME"_s,  u"statusField"_s};

using Texts = QList<std::pair<QString, QString>>; // where, text

void add(Texts &texts, const QString &where, const QString &text)
{
    // Empty texts are skipped, so a widget without a tooltip or caption adds nothing.
    if (!text.isEmpty())
        texts.append({where, text});
}

void addWidget(Texts &texts, QWidget *w)
{
    // Each entry is tagged with the class name and object name, such as "QLabel headOfHousehold",
    // plus a suffix for hints, placeholders, tabs, items and columns.
    const QString where = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    add(texts, where + u" hint"_s, w->toolTip());
    if (auto *label = qobject_cast<QLabel *>(w); label && !DataLabels.contains(label->objectName()))
        add(texts, where, label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        add(texts, where, button->text());
    if (auto *box = qobject_cast<QGroupBox *>(w))
        add(texts, where, box->title());
    if (auto *bar = qobject_cast<QToolBar *>(w))
        add(texts, where, bar->windowTitle());
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        add(texts, where + u" placeholder"_s, edit->placeholderText());
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(texts, where + u" tab"_s, tabs->tabText(i));
    }
    // Lookups list reference names from the database.
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->objectName().endsWith(u"_ID"_s)) {
        for (int i = 0; i < combo->count(); ++i)
            add(texts, where + u" item"_s, combo->itemText(i));
    }
    // Grid column headers come from the model, and views without a model are skipped.
    if (auto *view = qobject_cast<QTableView *>(w); view && view->model()) {
        for (int c = 0; c < view->model()->columnCount(); ++c)
            add(texts, where + u" column"_s, view->model()->headerData(c, Qt::Horizontal).toString());
    }
    // Recursion reaches widgets at any depth, such as those inside pages and group boxes.
    for (QObject *child : w->children()) {
        auto *cw = qobject_cast<QWidget *>(child);
        if (cw && !cw->isWindow()) // the dialogs are windows of their own
            addWidget(texts, cw);
    }
}

void addMenu(Texts &texts, QMenu *menu)
{
    add(texts, u"menu"_s, menu->title());
    // Submenus recurse, and separators are skipped because they carry no text.
    for (QAction *a : menu->actions()) {
        if (a->menu())
            addMenu(texts, a->menu());
        else if (!a->isSeparator())
            add(texts, menu->title() + u" item"_s, a->text());
    }
}

// Every window text of the main window and its pages, shown or hidden.
Texts windowTexts(TForm1 &form)
{
    Texts texts; // the caption is checked on its own: it ends in the period and the settlement
    // Only actions owned directly by the form are taken here; menu items are reached through the
    // menu bar below.
    for (QAction *a : form.findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        add(texts, u"command"_s, a->text());
        add(texts, u"command hint"_s, a->toolTip());
    }
    for (QAction *a : form.menuBar()->actions()) {
        if (a->menu())
            addMenu(texts, a->menu());
    }
    for (QObject *child : form.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow())
            addWidget(texts, w);
    }
    // Page captions are composed by BookPages rather than held by widgets, so they are collected
    // separately for each page from HouseholdCard to Additional.
    for (int p = Page::HouseholdCard; p <= Page::Additional; ++p)
        add(texts, u"page caption"_s, form.pages().caption(Page(p)));
    return texts;
}

// What is left once the switched parts and the codes of report forms
// ("(7р)", "(6ж)") are taken out.
QString unswitched(const QString &text)
{
    static const QRegularExpression marked(u"⟦[^⟧]*⟧"_s);
    static const QRegularExpression formCode(u"\\(\\d[рж]\\)"_s);
    static const QRegularExpression cyrillic(u"\\p{Cyrillic}"_s);
    QString rest = text;
    rest.remove(marked);
    rest.remove(formCode);
    // A leftover counts only if it still has Cyrillic. "3.⟦Земля...⟧" leaves "3." and
    // "⟦Водоемы⟧(7ж)" leaves nothing, so both count as switched.
    return rest.contains(cyrillic) ? rest : QString();
}

void switchLanguage()
{
    QCoreApplication::sendPostedEvents(); // the change reaches the windows as posted events
    // processEvents then handles those events, so the windows retranslate before the next check
    // reads their texts.
    QCoreApplication::processEvents();
}

} // namespace

class TestRetranslation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTextSwitchesAndSwitchesBack();
    void cardRuleMessagesSpeakTheLanguage_data();
    void cardRuleMessagesSpeakTheLanguage();

private:
    std::unique_ptr<TForm1> start(int cardId);
    void verifyAllSwitched(TForm1 &form);

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<ScriptedPromptPort> m_port;
    std::unique_ptr<MarkingTranslator> m_translator;
};

void TestRetranslation::init()
{
    // Every test function gets its own database, so edits made by one test never reach another.
    m_tdb = std::make_unique<TestDatabase>();
    QVERIFY2(m_tdb->isOpen(), qPrintable(m_tdb->errorString()));
    m_port = std::make_unique<ScriptedPromptPort>();
    m_translator = std::make_unique<MarkingTranslator>(u"⟦"_s, u"⟧"_s);
}

void TestRetranslation::cleanup()
{
    // The translator is removed before it is destroyed, because QCoreApplication keeps a pointer
    // to each installed translator.
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_port.reset();
    m_tdb.reset();
}

std::unique_ptr<TForm1> TestRetranslation::start(int cardId)
{
    // The card's settlement is read first, because the main window is started for that settlement.
    const int settlement =
        TestSql::scalar(m_tdb->db(), u"select KATO_ID from KPU_CATAL where ID = ?"_s, {cardId}).toInt();
    // The test's own connection is closed before the main window opens the database itself.
    m_tdb->close();
    auto form = startMainWindow(*m_port, m_tdb->exeDir(), 0, settlement, u"operator"_s);
    form->show();
    // locate moves the card list to the chosen card. qFatal ends the whole run if the card is not
    // in its settlement's list.
    if (!form->fdm().TKPUCatal.locate(u"ID"_s, cardId))
        qFatal("card %d is not in its settlement's list", cardId);
    return form;
}

void TestRetranslation::verifyAllSwitched(TForm1 &form)
{
    QStringList failures;
    for (const auto &[where, text] : windowTexts(form)) {
        // A text fails when Cyrillic survives outside the marks, and all failures are reported
        // together in one message.
        if (!unswitched(text).isEmpty())
            failures << where + u": "_s + text;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"\n"_s)));
}

// A household whose dwelling left the register and that has no head: every
// text of the main window, its menus, bars, strip, pages and grids switches,
// the composed ones for the open book, and all come back as they were.
void TestRetranslation::everyTextSwitchesAndSwitchesBack()
{
    const int card = TestSql::scalar(m_tdb->db(), DwellingLeft).toInt();
    QVERIFY(card > 0);
    // Deleting the card's KPU_SRN rows leaves the household without a head, which the
    // headOfHousehold label shows.
    TestSql::run(m_tdb->db(), u"delete from KPU_SRN where ID_KPU_CATAL = ?"_s, {card});
    auto form = start(card);
    const MainActions &a = form->actions();
    BookPages &pages = form->pages();
    a.AKfh->trigger(); // the farm book has named the purchase-centre page
    a.AKpu->trigger();
    // Back in the household book, the card list is still on the chosen card.
    QCOMPARE(form->fdm().TKPUCatal.value(u"ID"_s).toInt(), card);
    // The Russian texts and the caption are saved here to compare against once the translator is
    // removed.
    const Texts russian = windowTexts(*form);
    const QString caption = form->windowTitle();
    auto label = [&](const QString &name) { return form->findChild<QLabel *>(name)->text(); };
    QCOMPARE(label(u"headOfHousehold"_s), u"Нет главы ДХ"_s);

    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    switchLanguage();
    verifyAllSwitched(*form);
    QCOMPARE(label(u"headOfHousehold"_s), u"⟦Нет главы ДХ⟧"_s);
    // The empty object name after "QLabel " shows that the retired-dwelling label has no object
    // name.
    QVERIFY(windowTexts(*form).contains(std::pair(u"QLabel "_s, u"⟦Дом «выбыл»⟧"_s)));
    // Report-form codes stay outside the marks: 7р and 7ж in this book, and 6р in the farm book
    // below.
    QCOMPARE(a.ARepLand->text(), u"⟦Сельхозугодья⟧(7р)"_s);
    QCOMPARE(a.ARepWater->text(), u"⟦Водоемы⟧(7ж)"_s);
    QCOMPARE(pages.caption(Page::Land), u"3.⟦Земля, находящаяся в личной собственности и пользовании⟧"_s);
    QCOMPARE(pages.caption(Page::Purchase), u"6.⟦Закупочные центры⟧"_s);
    QCOMPARE(pages.caption(Page::Members), u"⟦1.Список членов домох-ва⟧"_s);
    // The caption starts with the translated program name and the translated version label; the
    // rest names the period and settlement.
    QVERIFY2(form->windowTitle().startsWith(u"⟦Ловарник⟧ (⟦Версия⟧3.21) : "_s), qPrintable(form->windowTitle()));

    // The other book composes its own captions in the language shown.
    a.AKfh->trigger();
    verifyAllSwitched(*form);
    QCOMPARE(a.ARepLand->text(), u"⟦Сельхозугодья⟧(6р)"_s);
    QCOMPARE(pages.caption(Page::Land), u"1.⟦Земля, находящаяся в пользовании крестьянского или фермерского "
                                         u"хозяйства, сданная (взятая) в аренду в пределах и вне пределов "
                                         u"поселкового, сельского округа⟧"_s);
    QVERIFY2(form->windowTitle().startsWith(u"⟦Книга крестьянских хозяйств⟧ (⟦Версия⟧3.21) : "_s),
             qPrintable(form->windowTitle()));
    // The test returns to the household book so the texts read after removal are compared with
    // those taken in the same book.
    a.AKpu->trigger();

    QVERIFY(QCoreApplication::removeTranslator(m_translator.get()));
    switchLanguage();
    const Texts back = windowTexts(*form);
    for (const auto &[where, text] : back)
        QVERIFY2(!text.contains(u"⟦"_s), qPrintable(where + u": "_s + text));
    // The whole lists are compared: the same texts, in the same order, from the same places.
    QCOMPARE(back, russian);
    QCOMPARE(form->windowTitle(), caption);
}

void TestRetranslation::cardRuleMessagesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // AR holds the house code and AP the flat code. Three characters fail the 16-character rule,
    // and a full-length code fails if it starts with the wrong digit: 0 for a house, 1 for a flat.
    QTest::newRow("house code short") << u"AR"_s << u"012"_s
                                      << u"⟦Регистрационный код адреса дома (код РКА) должен быть 16 знаков!⟧"_s;
    QTest::newRow("flat code short") << u"AP"_s << u"112"_s
                                     << u"⟦Регистрационный код адреса квартиры (код РКА) должен быть 16 знаков!⟧"_s;
    QTest::newRow("house code start") << u"AR"_s << u"1234567890123456"_s
                                      << u"⟦Регистрационный код адреса дома должен начинаться на 0⟧"_s;
    QTest::newRow("flat code start") << u"AP"_s << u"0234567890123456"_s
                                     << u"⟦Регистрационный код адреса квартиры должен начинаться на 1⟧"_s;
}

// The card's save rules answer in the language shown; the row stays in editing.
void TestRetranslation::cardRuleMessagesSpeakTheLanguage()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const int card = TestSql::scalar(m_tdb->db(), DwellingLeft).toInt();
    // Both codes are cleared first, so only the field set below can break a rule.
    TestSql::run(m_tdb->db(), u"update KPU_CATAL set AR = null, AP = null where ID = ?"_s, {card});
    auto form = start(card);
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    switchLanguage();

    Dataset &list = form->fdm().TKPUCatal;
    list.edit();
    list.setValue(field, value);
    // post throws Abort when a rule fails. The port has recorded exactly one message, already in
    // the marked language, and the row stays in editing.
    QVERIFY_THROWS_EXCEPTION(Abort, list.post());
    QCOMPARE(m_port->texts(), QStringList{message});
    QVERIFY(list.isEditing());
}

QTEST_MAIN(TestRetranslation)
#include "tst_retranslation.moc"
