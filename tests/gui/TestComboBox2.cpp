// The address and save-path boxes: what typing suggests, what choosing a
// suggestion leaves in the box, and the full list of the drop-down button.

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "widgets/ComboBox2.h"

using namespace lumvane;

namespace {

// The candidates mix upper and lower case, and one path carries text past "Pictures/". Suggestions
// cut that text away, yet it still matches; the drop-down shows it in full.
const QStringList kCandidates = {
    QStringLiteral("http://www.renren.com/Alice"),
    QStringLiteral("/home/Xia/Pictures/cwd?!akwnhidden tail"),
    QStringLiteral("http://zhan.renren.com/Bob"),
    QStringLiteral("/home/xia/下载/"),
};

}  // namespace

class TestComboBox2 : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // In the first row keepCase is false, so "RENREN" matches both renren URLs regardless of case,
  // and they come back lower-cased and sorted. "pictures" gives the lower-cased path cut after
  // "pictures/". "tail" matches text beyond that cut. With keepCase true, "/home/x" still matches
  // both home folders, which keep their case; "/home/Xia" sorts first because 'X' comes before
  // 'x'.
  void suggestions_data() {
    QTest::addColumn<bool>("keepCase");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("suggested");
    QTest::newRow("any case, lower-cased, sorted")
        << false << "RENREN" << QStringList{"http://www.renren.com/alice", "http://zhan.renren.com/bob"};
    QTest::newRow("cut before the hidden tail") << false << "pictures" << QStringList{"/home/xia/pictures/"};
    QTest::newRow("text in the hidden tail still matches") << false << "tail" << QStringList{"/home/xia/pictures/"};
    QTest::newRow("nothing matches") << false << "qq.com" << QStringList{};
    QTest::newRow("folders keep their case")
        << true << "/home/x" << QStringList{"/home/Xia/Pictures/", "/home/xia/下载/"};
  }
  void suggestions() {
    QFETCH(bool, keepCase);
    QFETCH(QString, typed);
    QFETCH(QStringList, suggested);
    CComboBox2 box;
    box.SetCandidates(kCandidates);
    box.SetKeepCase(keepCase);
    QCOMPARE(box.Suggestions(typed), suggested);
  }

  // Each of the three typed keys emits editChanged once. Keys sent to the suggestion list still
  // edit the box, so "Ren" plus "ren.com/B" gives "Renren.com/B", which leaves one match. Down
  // then Return chooses it, emits suggestionChosen once and replaces the text with the whole
  // suggestion. Text that matches nothing hides the list.
  void typingShowsSuggestionsAndChoosingOneFillsTheBox() {
    CComboBox2 box;
    box.SetCandidates(kCandidates);
    box.resize(400, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy edits(&box, &CComboBox2::editChanged);
    QSignalSpy chosen(&box, &CComboBox2::suggestionChosen);
    box.lineEdit()->setFocus();

    QTest::keyClicks(box.lineEdit(), QStringLiteral("Ren"));
    QCOMPARE(edits.size(), 3);
    QVERIFY(box.SuggestionsVisible());
    QCOMPARE(box.ShownSuggestions(), (QStringList{"http://www.renren.com/alice", "http://zhan.renren.com/bob"}));
    // Typing goes on into the box while the suggestions have the keyboard.
    QTest::keyClicks(box.SuggestionList(), QStringLiteral("ren.com/B"));
    QCOMPARE(box.currentText(), QStringLiteral("Renren.com/B"));
    QCOMPARE(box.ShownSuggestions(), QStringList{"http://zhan.renren.com/bob"});

    QTest::keyClick(box.SuggestionList(), Qt::Key_Down);
    QTest::keyClick(box.SuggestionList(), Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(box.currentText(), QStringLiteral("http://zhan.renren.com/bob"));

    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("nothing like it"));
    QVERIFY(!box.SuggestionsVisible());
  }

  // Opening the drop-down fills the items with every candidate, uncut, in sorted order ('/' sorts
  // before 'h'), and leaves the typed text alone. QTRY_COMPARE waits for the items to be removed
  // after hidePopup.
  void theDropDownShowsEveryCandidateWhole() {
    CComboBox2 box;
    box.SetCandidates(kCandidates);
    box.setEditText(QStringLiteral("typed"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items.append(box.itemText(i));
    QCOMPARE(items, (QStringList{"/home/Xia/Pictures/cwd?!akwnhidden tail", "/home/xia/下载/",
                                 "http://www.renren.com/Alice", "http://zhan.renren.com/Bob"}));
    QCOMPARE(box.currentText(), QStringLiteral("typed"));
    box.hidePopup();
    // Cancelled: the list goes, the text stays.
    QTRY_COMPARE(box.count(), 0);
    QCOMPARE(box.currentText(), QStringLiteral("typed"));
  }
};

QTEST_MAIN(TestComboBox2)
#include "TestComboBox2.moc"
