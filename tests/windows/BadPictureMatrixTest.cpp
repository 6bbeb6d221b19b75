// Every kind of bad picture file in every slot, played through the quiz window: the
// error text is exact, the earlier slots show the new seed and the failing and later
// ones nothing, nothing blocks, and the game plays on to its result.

#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"
#include "layouts/Looks.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/JpegFixtures.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/QuizProgram.h"
#include "tests/windows/WindowsTests.h"

#include <QtTest>

#include <filesystem>
#include <set>

#ifndef _WIN32
#include "tests/support/FilePermissionsApply.h"
#include "tests/support/UnixSocket.h"

#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

enum class TBadKind {
  Missing,
  Empty,
  NotJpeg,
  Truncated,
  CorruptEntropy,
  AbsurdSize,
  Directory,
#ifndef _WIN32 // what Windows has in their place is tested in core's PictureFileTest
  Unreadable,
  Fifo,
  CharacterDevice,
  Socket,
#endif
};

struct TBadKindCase {
  const char* Name;
  TBadKind Kind;
  const char* Message; // nullptr: the picture loads (as far as it decodes)
  // A plain box decodes only the corner it shows, which stays within every bound.
  bool LoadsInPlainBox = false;
};

const TBadKindCase BadKinds[] = {
    {"missing", TBadKind::Missing, "Cannot open file %1."},
    {"empty", TBadKind::Empty, "JPEG error #41."},
    {"not JPEG", TBadKind::NotJpeg, "JPEG error #52."},
    {"truncated", TBadKind::Truncated, nullptr},
    {"corrupt entropy data", TBadKind::CorruptEntropy, nullptr},
    {"absurd size", TBadKind::AbsurdSize, "JPEG error #40.", true},
    {"a directory", TBadKind::Directory, "Cannot open file %1."},
#ifndef _WIN32
    {"no read permission", TBadKind::Unreadable, "Cannot open file %1."},
    // Would block the program, or read forever, if opened as files are.
    {"a FIFO", TBadKind::Fifo, "Cannot open file %1."},
    {"a character device", TBadKind::CharacterDevice, "Cannot open file %1."},
    {"a socket", TBadKind::Socket, "Cannot open file %1."},
#endif
};

void Spoil(const TScratchFolder& folder, const std::string& path, TBadKind kind) {
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  fs::remove(path);
  switch (kind) {
  case TBadKind::Missing: return;
  case TBadKind::Empty: bytes.clear(); break;
  case TBadKind::NotJpeg: bytes = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0}; break;
  case TBadKind::Truncated: bytes.resize(bytes.size() / 2); break;
  case TBadKind::CorruptEntropy:
    // Well inside the scan data, away from every header; no marker byte written.
    std::fill(bytes.end() - static_cast<long>(bytes.size() / 3), bytes.end() - static_cast<long>(bytes.size() / 3) + 48,
              0x5A);
    break;
  case TBadKind::AbsurdSize: bytes = WithClaimedSize(bytes, 65000, 65000); break;
  case TBadKind::Directory: fs::create_directory(path); return;
#ifndef _WIN32
  case TBadKind::Unreadable: break;
  case TBadKind::Fifo: ::mkfifo(path.c_str(), 0600); return;
  case TBadKind::CharacterDevice: fs::create_symlink("/dev/null", path); return;
  case TBadKind::Socket: QVERIFY(MakeSocket(path)); return;
#endif
  }
  folder.Write(path, bytes);
#ifndef _WIN32
  if (kind == TBadKind::Unreadable)
    fs::permissions(path, fs::perms::none);
#endif
}

// The file that slot gives for a seed, spoiled for every seed but seed 0, so the
// second question meets it whichever seed is drawn.
void SpoilSlotExceptSeedZero(const TScratchFolder& folder, int slot, TBadKind kind) {
  std::set<std::string> paths;
  for (int seed = 1; seed < TSeedCatalogue::SeedCount; ++seed)
    paths.insert(SeedPicturePath(seed, slot));
  paths.erase(SeedPicturePath(0, slot));
  for (const auto& path : paths)
    Spoil(folder, path, kind);
}

QImage PictureIn(TPictureBox* box) { return box->grab().toImage(); }

} // namespace

class BadPictureMatrixTest : public QObject {
  Q_OBJECT

private slots:
  void badFileInEverySlot_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("kind");
    for (int slot = 0; slot < 4; ++slot)
      for (int kind = 0; kind < static_cast<int>(std::size(BadKinds)); ++kind)
        QTest::addRow("slot %d, %s", slot, BadKinds[kind].Name) << slot << kind;
  }

  void badFileInEverySlot() {
    QFETCH(int, slot);
    QFETCH(int, kind);
    const TBadKindCase& bad = BadKinds[kind];
#ifndef _WIN32
    const TFilePermissionsApply permissionsApply;
    if (bad.Kind == TBadKind::Unreadable && !TFilePermissionsApply::Hold())
      QSKIP("this user reads files whatever their permissions");
#endif

    TScratchFolder folder;
    fs::copy(fs::path(ZRNOVKA_SAMPLE_DIR) / "obr", "obr", fs::copy_options::recursive);
    SpoilSlotExceptSeedZero(folder, slot, bad.Kind);

    TQuizProgram program(BackdropLook());
    QVERIFY(program.Errors.empty());
    QTest::mouseClick(program.Form2->Button1, Qt::LeftButton);
    QVERIFY(WaitActive(*program.Form1));
    TPictureBox* boxes[] = {program.Form1->Image1, program.Form1->Image2, program.Form1->Image3, program.Form1->Image4};
    std::vector<QImage> seedZero;
    for (auto* box : boxes)
      seedZero.push_back(PictureIn(box));

    program.Form1->ComboBox1->setCurrentIndex(program.Form1->ComboBox1->findText(program.RightName()));
    QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);

    const int seed = program.Form1->Game.CurrentSeed;
    const bool loads = !bad.Message || (bad.LoadsInPlainBox && boxes[slot]->Mode() == TDisplayMode::Plain);
    if (!loads) {
      QCOMPARE(program.Errors.size(), size_t{1});
      QCOMPARE(program.Errors[0].Text,
               QString(bad.Message).replace("%1", QString::fromStdString(SeedPicturePath(seed, slot))));
      // No slot goes on showing seed 0 under this question: the failing slot and the
      // later ones show nothing until their next load.
      for (int s = 0; s < 4; ++s) {
        QVERIFY2(PictureIn(boxes[s]) != seedZero[s], qPrintable(QString("slot %1").arg(s)));
        QVERIFY2(boxes[s]->HasPicture() == (s < slot), qPrintable(QString("slot %1").arg(s)));
      }
    } else {
      QVERIFY(program.Errors.empty());
      QVERIFY(PictureIn(boxes[3]) != seedZero[3]);
    }
    // Whatever the pictures did, the question was counted and the game goes on.
    QCOMPARE(program.Form1->Label6->Text(), QString("2. semínko"));
    QCOMPARE(program.Form1->Game.QuestionCount, 2);
    QVERIFY(program.Form1->ComboBox1->isEnabled());
    QCOMPARE(program.Form1->BitBtn1->Caption(), QString("OK"));

    while (program.Form2->isHidden()) {
      program.Form1->ComboBox1->setCurrentIndex(program.Form1->ComboBox1->findText(program.RightName()));
      QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);
    }
    QCOMPARE(program.Form2->Label1->Text(), QString("Začátečník: Skore: 0 / 39"));
  }
};

static TRegisterWindowTest<BadPictureMatrixTest> registerBadPictureMatrixTest;
#include "BadPictureMatrixTest.moc"
