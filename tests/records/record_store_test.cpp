// The store on both back ends: one table of behaviours, each run on an
// SQLite file and on the PostgreSQL server the test script starts.

#include "records/record_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <algorithm>

#include "failure_of.h"
#include "test_database.h"

namespace overpin::records {
namespace {

Record Reading(std::string partId, std::string gearName = "Z20-M2", std::string lot = "L1") {
  Record record;
  record.partId = std::move(partId);
  record.gearName = std::move(gearName);
  record.lot = std::move(lot);
  record.gearTexts = R"({"teeth":"20","module":"2"})";
  record.method = ReadingMethod::OverBalls;
  record.measuringElement = "3.5";
  record.readingText = "44.9293";
  record.readingValue = 44.9293;
  return record;
}

std::vector<std::int64_t> Numbers(const std::vector<Record>& records) {
  std::vector<std::int64_t> numbers;
  for (const Record& record : records) {
    numbers.push_back(record.number);
  }
  return numbers;
}

class RecordStoreTest : public BackendTest {
 protected:
  RecordStore Open() const { return RecordStore::Open(database_->Location()); }
};

TEST_P(RecordStoreTest, KeepsEveryFieldAsGiven) {
  Record record = Reading("S-0001 齿轮");
  record.inspector = "Ana O'Neil";
  record.machine = "LH 250";
  record.note = "'); DROP TABLE overpin_records; --";
  record.method = ReadingMethod::Chordal;
  record.readingText = "3,0788";
  // Not a short decimal: the stored double must come back bit for bit.
  record.readingValue = 0.1 + 0.2;
  record.actualToothThickness = 3.0788;
  record.actualAllowance = -0.0628;
  record.actualShift = -0.045678;
  record.verdict = Verdict::Rework;
  record.infeedCorrection = 1.0 / 3.0;
  record.equivalentMeasurement = 44.8123;
  record.equivalentSpan = 15.2;
  // equivalentChordalThickness left absent: it must come back absent.
  record.bench.runoutReadings = "0,012; 0,018; 0,009";
  record.bench.runoutDeviation = 0.009;
  record.bench.runoutVerdict = Verdict::Accept;
  record.bench.eccentricity = 0.1 + 0.2;
  record.bench.pitchReadings = "1; -2; 1";
  record.bench.sectorPitches = 2;
  record.bench.singlePitchDeviation = -0.002;
  record.bench.singlePitchVerdict = Verdict::Reject;
  record.bench.cumulativePitchDeviation = 0.003;
  // cumulativePitchVerdict absent: not judged.
  record.bench.sectorPitchDeviation = 0.001;
  record.bench.sectorPitchVerdict = Verdict::Accept;
  record.bench.adjacentPitchDifference = 0.003;
  record.bench.radialCompositeToothDeviation = 0.011;
  record.bench.radialCompositeToothVerdict = Verdict::Accept;
  record.bench.benchVerdict = Verdict::Reject;
  record.takenAt = "given by the caller, replaced";
  record.replacedBy = 99;

  RecordStore store = Open();
  const std::int64_t number = store.Add(record);
  const std::vector<Record> listed = store.Current({}, RecordOrder::kNewestFirst);
  ASSERT_EQ(listed.size(), 1u);
  const Record& stored = listed.front();

  EXPECT_GT(number, 0);
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)"))
                  .match(QString::fromStdString(stored.takenAt))
                  .hasMatch())
      << stored.takenAt;
  EXPECT_EQ(stored.station, QSysInfo::machineHostName().toStdString());
  EXPECT_EQ(stored.programVersion, OVERPIN_VERSION);

  Record expected = record;
  expected.number = number;
  expected.takenAt = stored.takenAt;
  expected.station = stored.station;
  expected.programVersion = stored.programVersion;
  expected.replacedBy.reset();
  EXPECT_EQ(stored, expected);
}

TEST_P(RecordStoreTest, FiltersAndOrdersTheCurrentRecords) {
  RecordStore store = Open();
  const std::int64_t a = store.Add(Reading("P1", "Z20", "L1"));
  const std::int64_t b = store.Add(Reading("P2", "Z20", "L2"));
  const std::int64_t c = store.Add(Reading("P3", "Z31", "L1"));
  const std::int64_t d = store.Add(Reading("P1", "Z31", "L2"));

  struct Case {
    const char* name;
    RecordFilter filter;
    RecordOrder order;
    std::vector<std::int64_t> expected;
  };
  const Case cases[] = {
      {"all newest first", {}, RecordOrder::kNewestFirst, {d, c, b, a}},
      {"all in time order", {}, RecordOrder::kTimeOrder, {a, b, c, d}},
      {"gear", {.gearName = "Z31"}, RecordOrder::kTimeOrder, {c, d}},
      {"part", {.partId = "P1"}, RecordOrder::kTimeOrder, {a, d}},
      {"lot", {.lot = "L2"}, RecordOrder::kNewestFirst, {d, b}},
      {"gear and lot", {.gearName = "Z20", .lot = "L1"}, RecordOrder::kTimeOrder, {a}},
      {"no such gear", {.gearName = "Z99"}, RecordOrder::kTimeOrder, {}},
      {"since a past date", {.since = "2000-01-01"}, RecordOrder::kTimeOrder, {a, b, c, d}},
      {"since a future time", {.since = "2999-01-01T00:00:00+02:00"}, RecordOrder::kTimeOrder, {}},
      {"the newest two", {.newest = 2}, RecordOrder::kNewestFirst, {d, c}},
      {"the newest two in time order", {.newest = 2}, RecordOrder::kTimeOrder, {c, d}},
      {"the newest of a gear", {.gearName = "Z20", .newest = 1}, RecordOrder::kTimeOrder, {b}},
      {"more than there are", {.lot = "L1", .newest = 5}, RecordOrder::kTimeOrder, {a, c}},
  };
  for (const Case& testCase : cases) {
    EXPECT_EQ(Numbers(store.Current(testCase.filter, testCase.order)), testCase.expected)
        << testCase.name;
  }
  for (const char* since : {"yesterday", "2026-13-01", "2026-12-01T08:00:00", "2026-12-01; --"}) {
    EXPECT_EQ(FailureKindOf([&] { store.Current({.since = since}, RecordOrder::kTimeOrder); }),
              RecordsFailureKind::kBadDate)
        << since;
  }
}

TEST_P(RecordStoreTest, CorrectionsReplaceWithoutChangingTheHistory) {
  RecordStore store = Open();
  EXPECT_EQ(store.Count(), 0);
  const std::int64_t first = store.Add(Reading("P1"));
  const std::int64_t other = store.Add(Reading("P2"));
  Record correction = Reading("P1");
  correction.replaces = first;
  correction.note = "misread the dial";
  const std::int64_t corrected = store.Add(correction);

  EXPECT_EQ(Numbers(store.Current({}, RecordOrder::kTimeOrder)),
            (std::vector<std::int64_t>{other, corrected}));
  const std::vector<Record> history = store.History({}, RecordOrder::kTimeOrder);
  ASSERT_EQ(Numbers(history), (std::vector<std::int64_t>{first, other, corrected}));
  EXPECT_EQ(history[0].replacedBy, corrected);
  EXPECT_EQ(history[1].replacedBy, std::nullopt);
  EXPECT_EQ(history[2].replaces, first);

  // A second correction of the replaced record, and one of a record that
  // never was, store nothing.
  EXPECT_EQ(FailureKindOf([&] { store.Add(correction); }), RecordsFailureKind::kAlreadyReplaced);
  correction.replaces = corrected + 1000;
  EXPECT_EQ(FailureKindOf([&] { store.Add(correction); }), RecordsFailureKind::kUnknownReplaced);
  EXPECT_EQ(store.History({}, RecordOrder::kTimeOrder).size(), 3u);
  // The count holds the replaced record beside its correction.
  EXPECT_EQ(store.Count(), 3);
}

TEST_P(RecordStoreTest, AGroupIsStoredWholeOrNotAtAll) {
  RecordStore store = Open();
  const std::vector<std::int64_t> numbers =
      store.AddGroup({Reading("P1"), Reading("P2"), Reading("P3")});
  ASSERT_EQ(numbers.size(), 3u);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(Numbers(store.Current({}, RecordOrder::kTimeOrder)), numbers);

  Record badCorrection = Reading("P5");
  badCorrection.replaces = numbers.back() + 1000;
  Record tooLong = Reading("P6");
  tooLong.gearTexts.assign(64 * 1024 + 1, 'x');
  struct Case {
    const char* name;
    Record bad;
    RecordsFailureKind expected;
  };
  const Case cases[] = {
      {"empty part ID", Reading(""), RecordsFailureKind::kMissingPartId},
      {"blank part ID", Reading(" \t "), RecordsFailureKind::kMissingPartId},
      {"unknown record replaced", badCorrection, RecordsFailureKind::kUnknownReplaced},
      {"gear texts too long", tooLong, RecordsFailureKind::kFieldTooLong},
  };
  for (const Case& testCase : cases) {
    EXPECT_EQ(FailureKindOf([&] {
                store.AddGroup({Reading("P4"), testCase.bad});
              }),
              testCase.expected)
        << testCase.name;
  }
  EXPECT_EQ(store.History({}, RecordOrder::kTimeOrder).size(), 3u);

  Record atTheLimit = Reading("P7");
  atTheLimit.gearTexts.assign(64 * 1024, 'x');
  store.Add(atTheLimit);
  EXPECT_EQ(store.Current({.partId = "P7"}, RecordOrder::kTimeOrder).at(0).gearTexts,
            atTheLimit.gearTexts);
}

// A missing number reads as a deleted record. Inserts that fail inside
// their transaction used up a server's identity number for good.
TEST_P(RecordStoreTest, EveryNumberUpToTheLastIsARecord) {
  RecordStore store = Open();
  const std::int64_t first = store.Add(Reading("P1"));
  Record unknown = Reading("P2");
  unknown.replaces = first + 1000;
  Record twice = Reading("P1");
  twice.replaces = first;
  store.Add(twice);
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_TRUE(FailureKindOf([&] { store.AddGroup({Reading("P3"), unknown}); }));
    EXPECT_TRUE(FailureKindOf([&] { store.AddGroup({Reading("P4"), twice}); }));
  }
  store.AddGroup({Reading("P5"), Reading("P6")});
  store.Add(Reading("P7"));
  EXPECT_EQ(Numbers(store.History({}, RecordOrder::kTimeOrder)),
            (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

// Seen: a 10,000-character part ID was kept. A label may have 64
// characters, counted as characters (a Chinese one is one), not bytes.
TEST_P(RecordStoreTest, ALabelLongerThanARecordHoldsIsRefusedByName) {
  RecordStore store = Open();
  const std::string sixtyFour = std::string(60, 'P') + "齿轮零件";
  Record longest = Reading(sixtyFour);
  longest.lot = longest.inspector = longest.machine = sixtyFour;
  EXPECT_EQ(store.Add(longest), 1);
  struct Case {
    std::string Record::*label;
    const char* column;
  };
  for (const Case& testCase :
       {Case{&Record::partId, "part_id"}, Case{&Record::lot, "lot"},
        Case{&Record::inspector, "inspector"}, Case{&Record::machine, "machine"}}) {
    Record tooLong = Reading("P2");
    tooLong.*testCase.label = sixtyFour + "9";
    const std::optional<RecordsFailure> failure = FailureOf([&] { store.Add(tooLong); });
    ASSERT_TRUE(failure) << testCase.column;
    EXPECT_EQ(failure->Kind(), RecordsFailureKind::kFieldTooLong);
    EXPECT_EQ(failure->Detail(), testCase.column);
    EXPECT_EQ(failure->Number(), 64);
  }
  EXPECT_EQ(store.Count(), 1);
}

TEST_P(RecordStoreTest, TheDatabaseRefusesChangesMadeAroundTheProgram) {
  const std::int64_t number = Open().Add(Reading("P1"));
  const QString row = QString::number(number);
  const QString statements[] = {
      QStringLiteral("UPDATE overpin_records SET reading_value = 1 WHERE number = ") + row,
      QStringLiteral("UPDATE overpin_records SET part_id = 'P9'"),
      QStringLiteral("DELETE FROM overpin_records WHERE number = ") + row,
      QStringLiteral("DELETE FROM overpin_records"),
      QStringLiteral("INSERT INTO overpin_records (part_id, lot, inspector, machine, note, "
                     "gear_name, gear_texts, method, measuring_element, reading_text, "
                     "reading_value, taken_at, station, program_version) VALUES ('', '', '', "
                     "'', '', '', '', 'over_balls', '', '', 1, '', '', '')"),
  };
  for (const QString& statement : statements) {
    EXPECT_FALSE(database_->Execute(statement).isEmpty()) << statement.toStdString();
  }
  if (GetParam() == TestBackend::kPostgresql) {
    EXPECT_FALSE(database_->Execute(QStringLiteral("TRUNCATE overpin_records")).isEmpty());
  }
  const std::vector<Record> listed = Open().History({}, RecordOrder::kTimeOrder);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed.front().partId, "P1");
  EXPECT_EQ(listed.front().readingValue, 44.9293);
}

TEST_P(RecordStoreTest, ADatabaseOfANewerProgramIsRefusedAndLeftAlone) {
  constexpr int kNewer = kSchemaVersion + 1;
  Open().Add(Reading("P1"));
  const QString bump = GetParam() == TestBackend::kSqlite
                           ? QStringLiteral("PRAGMA user_version = %1").arg(kNewer)
                           : QStringLiteral("UPDATE overpin_schema SET version = %1").arg(kNewer);
  ASSERT_EQ(database_->Execute(bump), QString());
  QFile file(database_->Path());
  const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  file.close();

  const std::optional<RecordsFailure> failure = FailureOf([&] { Open(); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Kind(), RecordsFailureKind::kNewerSchema);
  EXPECT_EQ(failure->Number(), kNewer);
  EXPECT_EQ(failure->Database(), database_->Location());

  if (GetParam() == TestBackend::kSqlite) {
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
  }
  EXPECT_EQ(database_->SchemaVersion(), QString::number(kNewer));
}

// What a gear's statistics read: the current judged records only, in time
// order, the records of one group (one time) in the order of their numbers.
TEST_P(RecordStoreTest, ReadsTheThicknessesOfTheCurrentJudgedRecords) {
  const auto judged = [](std::string partId, double thickness, Verdict verdict,
                         std::string gearName = "Z20") {
    Record record = Reading(std::move(partId), std::move(gearName));
    record.actualToothThickness = thickness;
    record.verdict = verdict;
    return record;
  };
  RecordStore store = Open();
  const std::vector<std::int64_t> group =
      store.AddGroup({judged("P1", 3.1, Verdict::Accept), judged("P2", 3.2, Verdict::Rework),
                      Reading("P3", "Z20"), judged("P4", 3.0, Verdict::Reject)});
  Record correction = judged("P2", 3.15, Verdict::Accept);
  correction.replaces = group[1];
  const std::int64_t corrected = store.Add(correction);
  const std::int64_t newest = store.Add(Reading("P5", "Z20"));
  store.Add(judged("P4", 9.9, Verdict::Accept, "Z31"));

  EXPECT_EQ(store.CurrentThicknesses({.gearName = "Z20"}),
            (std::vector<JudgedThickness>{
                {3.1, Verdict::Accept}, {3.0, Verdict::Reject}, {3.15, Verdict::Accept}}));
  EXPECT_EQ(store.CurrentThicknesses({.gearName = "Z20", .partId = "P2"}),
            (std::vector<JudgedThickness>{{3.15, Verdict::Accept}}));
  EXPECT_EQ(store.CurrentThicknesses({.gearName = "Z99"}), std::vector<JudgedThickness>{});

  struct Case {
    const char* name;
    RecordFilter filter;
    std::vector<std::int64_t> expected;
  };
  const Case cases[] = {
      {"the newest", {.gearName = "Z20", .newest = 1}, {newest}},
      {"the newest judged", {.gearName = "Z20", .newest = 1, .judged = true}, {corrected}},
      {"a part of a gear", {.gearName = "Z20", .partId = "P4"}, {group[3]}},
      {"a part of a lot of a gear", {.gearName = "Z20", .partId = "P1", .lot = "L1"}, {group[0]}},
      {"a part of another gear", {.gearName = "Z31", .partId = "P1"}, {}},
  };
  for (const Case& testCase : cases) {
    EXPECT_EQ(Numbers(store.Current(testCase.filter, RecordOrder::kTimeOrder)), testCase.expected)
        << testCase.name;
  }
}

// The statements that leave a database as a program of an older schema
// left it: version 1's gear index, none of version 3's.
std::vector<QString> OlderSchema(TestBackend backend, int version) {
  std::vector<QString> statements;
  if (version < 3) {
    for (const char* index : {"by_gear", "by_part", "by_lot", "by_time"}) {
      statements.push_back(QStringLiteral("DROP INDEX overpin_records_%1").arg(index));
    }
    statements.push_back(
        QStringLiteral("CREATE INDEX overpin_records_by_gear ON overpin_records (gear_name, "
                       "taken_at)"));
  }
  for (const char* column :
       {"runout_readings", "runout_deviation", "runout_verdict", "eccentricity", "pitch_readings",
        "sector_pitches", "single_pitch_deviation", "single_pitch_verdict",
        "cumulative_pitch_deviation", "cumulative_pitch_verdict", "sector_pitch_deviation",
        "sector_pitch_verdict", "adjacent_pitch_difference", "radial_composite_total_deviation",
        "radial_composite_total_verdict", "radial_composite_tooth_deviation",
        "radial_composite_tooth_verdict", "part_verdict"}) {
    statements.push_back(QStringLiteral("ALTER TABLE overpin_records DROP COLUMN %1").arg(column));
  }
  statements.push_back(backend == TestBackend::kSqlite
                           ? QStringLiteral("PRAGMA user_version = %1").arg(version)
                           : QStringLiteral("UPDATE overpin_schema SET version = %1").arg(version));
  return statements;
}

// Each index of the records other than the keys, as name(columns), by name.
QString IndexQuery(TestBackend backend) {
  if (backend == TestBackend::kSqlite) {
    return QStringLiteral(
        "SELECT group_concat(description, ' ') FROM (SELECT l.name || '(' || (SELECT "
        "group_concat(name, ',') FROM (SELECT i.name FROM pragma_index_info(l.name) i ORDER BY "
        "i.seqno)) || ')' AS description FROM pragma_index_list('overpin_records') l WHERE "
        "l.origin = 'c' ORDER BY l.name)");
  }
  return QStringLiteral(
      "SELECT string_agg(c.relname || '(' || (SELECT string_agg(a.attname, ',' ORDER BY k.ord) "
      "FROM unnest(i.indkey::int2[]) WITH ORDINALITY AS k(attnum, ord) JOIN pg_attribute a ON "
      "a.attrelid = i.indrelid AND a.attnum = k.attnum) || ')', ' ' ORDER BY c.relname) FROM "
      "pg_index i JOIN pg_class c ON c.oid = i.indexrelid WHERE i.indrelid = "
      "'overpin_records'::regclass AND NOT i.indisunique");
}

// Seen: listing one part of a million records read all of them. A
// database of an older program gains the indexes its listings look up, and
// the columns of the bench's readings.
TEST_P(RecordStoreTest, AnOlderDatabaseGainsTheIndexesOfItsListings) {
  const std::int64_t first = Open().Add(Reading("P1", "Z20", "L1"));
  const std::int64_t second = Open().Add(Reading("P2", "Z31", "L1"));
  for (const int older : {1, 2, 3}) {
    for (const QString& statement : OlderSchema(GetParam(), older)) {
      ASSERT_EQ(database_->Execute(statement), QString()) << statement.toStdString();
    }
    const RecordStore store = Open();
    EXPECT_EQ(Numbers(store.Current({.lot = "L1"}, RecordOrder::kTimeOrder)),
              (std::vector<std::int64_t>{first, second}));
    QString indexes;
    ASSERT_EQ(database_->Execute(IndexQuery(GetParam()), &indexes), QString());
    EXPECT_EQ(indexes,
              QStringLiteral("overpin_records_by_gear(gear_name,taken_at,number,actual_tooth_"
                             "thickness,verdict) overpin_records_by_lot(lot,gear_name,taken_at) "
                             "overpin_records_by_part(part_id) "
                             "overpin_records_by_time(taken_at,number)"))
        << "from version " << older;
    EXPECT_EQ(database_->SchemaVersion(), QStringLiteral("4")) << "from version " << older;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, RecordStoreTest,
                         testing::Values(TestBackend::kSqlite, TestBackend::kPostgresql),
                         BackendTestName);

}  // namespace
}  // namespace overpin::records
