#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

#include "platform/LocalTimeStamp.h"
#include "platform/backends/StoreFaultPoint.h"
#include "platform/Log.h"

namespace vt {
namespace {

// Stamped into every store file we create, so that another program's SQLite
// file is recognised as "not a settings store" rather than written into.
constexpr int kApplicationId = 0x56544B56;  // "VTKV"

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* db, const char* sql, int* rc) {
  sqlite3_stmt* raw = nullptr;
  *rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Statement(raw);
}

// A result code that says the file is not a (healthy) database, as opposed to
// one we merely cannot reach right now.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

enum class OpenResult { Ok, Damaged, Unavailable };

}  // namespace

struct KeyValueStore::Database {
  DbHandle db;
  Statement upsert;
  Statement remove;
  Statement selectOne;
  Statement dataVersion;
  std::int64_t dataVersionAtOpen = -1;
  std::string problem;  // what went wrong when the result is not Ok
  int rc = SQLITE_OK;

  OpenResult Fail(OpenResult result, const std::string& what) {
    problem = what + ": " + (db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc));
    return result;
  }
  OpenResult FailFromCode(const std::string& what) {
    return Fail(IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable, what);
  }

  bool Exec(const char* sql) {
    rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
  }

  // Reads first and writes only once the file has proved to be a healthy
  // store of ours, so a damaged file is never modified.
  OpenResult Open(const std::filesystem::path& path, std::map<std::string, PrefsValue>& values) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(path.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         StoreFileSystem());
    db.reset(raw);
    if (rc != SQLITE_OK) return Fail(OpenResult::Unavailable, "cannot open");
    // Another process of the game may hold the write lock for a short commit.
    sqlite3_busy_timeout(db.get(), 10000);

    Statement check = Prepare(db.get(), "PRAGMA quick_check", &rc);
    if (rc != SQLITE_OK) return FailFromCode("cannot read");
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return FailFromCode("cannot read");
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string(verdict) != "ok") {
      std::string detail = verdict ? verdict : "no answer";
      if (detail.size() > 160) detail = detail.substr(0, 160) + "...";
      for (char& c : detail)
        if (c == '\n') c = ' ';
      problem = "integrity check failed: " + detail;
      return OpenResult::Damaged;
    }
    check.reset();

    Statement tables = Prepare(db.get(),
        "SELECT (SELECT count(*) FROM sqlite_master), "
        "(SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'), "
        "(SELECT application_id FROM pragma_application_id)", &rc);
    if (rc != SQLITE_OK || sqlite3_step(tables.get()) != SQLITE_ROW) return FailFromCode("cannot read");
    const bool empty = sqlite3_column_int(tables.get(), 0) == 0;
    const bool hasTable = sqlite3_column_int(tables.get(), 1) == 1;
    const bool ours = sqlite3_column_int(tables.get(), 2) == kApplicationId;
    tables.reset();
    if (!empty && !(hasTable && ours)) {
      problem = "it is a database of another kind, not a settings store";
      return OpenResult::Damaged;
    }

    dataVersionAtOpen = DataVersion();
    if (hasTable) {
      Statement select = Prepare(db.get(), "SELECT key, type, value FROM prefs", &rc);
      if (rc != SQLITE_OK) return Fail(OpenResult::Damaged, "unreadable prefs table");
      while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) LoadRow(select.get(), values);
      if (rc != SQLITE_DONE) return FailFromCode("cannot read values");
    }

    // WAL with full sync: a commit that has returned survives a kill at any
    // moment (and a power cut); a commit interrupted by one is rolled back.
    if (!SetWriteAheadLog()) return FailFromCode("cannot set journal mode");
    if (!Exec("PRAGMA synchronous=FULL")) return FailFromCode("cannot set sync mode");
    if (empty) {
      const std::string create =
          "BEGIN IMMEDIATE;"
          // Another process of the game may be creating it at the same moment.
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
          "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
          "COMMIT;";
      if (!Exec(create.c_str())) {
        Exec("ROLLBACK");
        return FailFromCode("cannot create the prefs table");
      }
    }
    upsert = Prepare(db.get(), "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", &rc);
    if (rc != SQLITE_OK) return FailFromCode("cannot prepare");
    remove = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", &rc);
    if (rc != SQLITE_OK) return FailFromCode("cannot prepare");
    selectOne = Prepare(db.get(), "SELECT key, type, value FROM prefs WHERE key = ?1", &rc);
    if (rc != SQLITE_OK) return FailFromCode("cannot prepare");
    return OpenResult::Ok;
  }

  // For a file this process may read but not write (a read-only data folder):
  // the values only, with no statements for writing. A WAL file's readers
  // need its shared-memory file, which a read-only folder cannot get; when no
  // log of unmerged commits lies beside the file, it is read as immutable.
  bool ReadOnly(const std::filesystem::path& path, std::map<std::string, PrefsValue>& values) {
    std::filesystem::path log = path;
    log += "-wal";
    std::error_code ec;
    const bool hasLog = std::filesystem::exists(log, ec) || ec;
    for (const bool immutable : {false, true}) {
      if (immutable && hasLog) break;
      std::string uri = "file:";
      for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
          static const char* hex = "0123456789ABCDEF";
          uri += '%';
          uri += hex[static_cast<unsigned char>(c) >> 4];
          uri += hex[c & 0xf];
        } else {
          uri += c;
        }
      }
      uri += immutable ? "?immutable=1" : "?mode=ro";
      sqlite3* raw = nullptr;
      rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, StoreFileSystem());
      db.reset(raw);
      if (rc != SQLITE_OK) continue;
      sqlite3_busy_timeout(db.get(), 10000);
      const std::string sql =
          "SELECT key, type, value FROM prefs WHERE (SELECT application_id FROM pragma_application_id) = " +
          std::to_string(kApplicationId);
      Statement select = Prepare(db.get(), sql.c_str(), &rc);
      if (rc != SQLITE_OK) continue;
      std::map<std::string, PrefsValue> read;
      while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) LoadRow(select.get(), read);
      if (rc != SQLITE_DONE) continue;
      values = std::move(read);
      select.reset();
      db.reset();
      return true;
    }
    db.reset();
    return false;
  }

  // Turning a new file to WAL needs it to itself, which SQLite does not wait
  // for: another process of the game may be opening it at the same moment.
  bool SetWriteAheadLog() {
    for (int attempt = 0; attempt < 400; ++attempt) {
      if (Exec("PRAGMA journal_mode=WAL")) return true;
      const int primary = rc & 0xff;
      if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) return false;
      sqlite3_sleep(25);
    }
    return false;
  }

  // Changes whenever another connection commits to the file; -1 when unknown.
  std::int64_t DataVersion() {
    if (!dataVersion) dataVersion = Prepare(db.get(), "PRAGMA data_version", &rc);
    if (!dataVersion) return -1;
    sqlite3_reset(dataVersion.get());
    std::int64_t version = -1;
    if (sqlite3_step(dataVersion.get()) == SQLITE_ROW) version = sqlite3_column_int64(dataVersion.get(), 0);
    sqlite3_reset(dataVersion.get());
    return version;
  }

  // The value of `key` in the file now (none when absent or unreadable);
  // false when the file could not be read.
  bool ReadOne(const std::string& key, std::optional<PrefsValue>& out) {
    sqlite3_stmt* statement = selectOne.get();
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(statement);
    std::map<std::string, PrefsValue> row;
    if (rc == SQLITE_ROW) {
      LoadRow(statement, row);
      rc = SQLITE_DONE;
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) return false;
    auto it = row.find(key);
    out = it == row.end() ? std::nullopt : std::optional<PrefsValue>(std::move(it->second));
    return true;
  }

  static void LoadRow(sqlite3_stmt* row, std::map<std::string, PrefsValue>& values) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == static_cast<int>(PrefsType::Int) && storage == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
        values[key] = static_cast<std::int32_t>(v);
        return;
      }
    } else if (type == static_cast<int>(PrefsType::Float) &&
               (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      values[key] = static_cast<float>(sqlite3_column_double(row, 2));
      return;
    } else if (type == static_cast<int>(PrefsType::Float) && storage == SQLITE_NULL) {
      values[key] = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL
      return;
    } else if (type == static_cast<int>(PrefsType::String) && storage == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      values[key] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
      return;
    }
    LogWarning("settings store: ignoring unreadable value of key \"" + key + "\"");
  }

  bool Write(const std::string& key, const PrefsValue* value) {
    sqlite3_stmt* statement = value ? upsert.get() : remove.get();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      sqlite3_bind_int(statement, 2, static_cast<int>(TypeOf(*value)));
      if (const auto* i = std::get_if<std::int32_t>(value)) {
        sqlite3_bind_int(statement, 3, *i);
      } else if (const auto* f = std::get_if<float>(value)) {
        if (std::isnan(*f)) sqlite3_bind_null(statement, 3);
        else sqlite3_bind_double(statement, 3, static_cast<double>(*f));
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
    }
    rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
  }
};

PrefsType TypeOf(const PrefsValue& value) {
  return static_cast<PrefsType>(value.index());
}

std::string_view PrefsTypeName(PrefsType type) {
  switch (type) {
    case PrefsType::Int: return "int";
    case PrefsType::Float: return "float";
    case PrefsType::String: return "string";
  }
  return "int";
}

std::optional<PrefsType> ParsePrefsType(std::string_view name) {
  if (name == "int") return PrefsType::Int;
  if (name == "float") return PrefsType::Float;
  if (name == "string") return PrefsType::String;
  return std::nullopt;
}

KeyValueStore::KeyValueStore() : inMemory_(true) {}

KeyValueStore::KeyValueStore(const std::filesystem::path& path) : path_(path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

  auto database = std::make_unique<Database>();
  OpenResult result = database->Open(path, values_);
  if (result == OpenResult::Damaged) {
    const std::string problem = database->problem;
    database.reset();  // close before moving the file
    values_.clear();
    std::filesystem::path aside = path;
    aside += ".corrupt-" + LocalTimeStamp();
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
      aside = path;
      aside += ".corrupt-" + LocalTimeStamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      LogForPlayer(LogLevel::Error, "settings store " + path.string() + " is damaged (" + problem +
                                        ") and cannot be moved aside (" + ec.message() +
                                        "); settings will not be saved this session");
      return;
    }
    // The journal files belong to the damaged file: keep them beside it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      std::filesystem::path from = path, to = aside;
      from += suffix;
      to += suffix;
      if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    movedAsideTo_ = aside;
    LogForPlayer(LogLevel::Error, "settings store " + path.string() + " is damaged (" + problem + "); moved it to " +
                                      aside.string() + " and starting from default settings");
    database = std::make_unique<Database>();
    result = database->Open(path, values_);
  }
  if (result != OpenResult::Ok) {
    values_.clear();
    if (result == OpenResult::Unavailable && std::filesystem::is_regular_file(path, ec) &&
        Database().ReadOnly(path, values_)) {
      readOnly_ = true;
      LogError("settings store " + path.string() + " cannot be opened for writing (" + database->problem +
               "); its settings are read, but changes will not be saved this session");
      return;
    }
    LogError("settings store " + path.string() + " cannot be opened (" + database->problem +
             "); settings will not be saved this session");
    return;
  }
  versionAtOpen_ = database->dataVersionAtOpen;
  db_ = std::move(database);
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::IsPersistent() const { return db_ != nullptr; }

std::optional<PrefsValue> KeyValueStore::Remembered(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<PrefsValue> KeyValueStore::Lookup(const std::string& key) const {
  return active_ ? active_->Get(key) : Remembered(key);
}

std::optional<PrefsValue> KeyValueStore::Get(const std::string& key) const { return Lookup(key); }

namespace {
template <typename T>
T Typed(const std::optional<PrefsValue>& value, T defaultValue) {
  const T* v = value ? std::get_if<T>(&*value) : nullptr;
  return v ? *v : defaultValue;
}
}  // namespace

std::int32_t KeyValueStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
  return Typed(Lookup(key), defaultValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
  return Typed(Lookup(key), defaultValue);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Typed(Lookup(key), defaultValue);
}

bool KeyValueStore::HasKey(const std::string& key) const { return Lookup(key).has_value(); }

void KeyValueStore::Set(const std::string& key, PrefsValue value) {
  if (active_) {
    active_->Set(key, std::move(value));
    return;
  }
  values_[key] = std::move(value);
  pending_.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void KeyValueStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void KeyValueStore::DeleteKey(const std::string& key) {
  if (active_) {
    active_->DeleteKey(key);
    return;
  }
  values_.erase(key);
  pending_.insert(key);
}

bool KeyValueStore::Save() {
  if (active_) return true;  // the running transaction's commit saves
  if (pending_.empty()) return true;
  if (inMemory_) {
    pending_.clear();
    return true;
  }
  if (!db_) {
    LogError("settings store " + path_.string() + " is not open; settings were not saved");
    return false;
  }
  if (!db_->Exec("BEGIN IMMEDIATE")) {
    LogError(std::string("settings store: cannot start saving: ") + sqlite3_errmsg(db_->db.get()));
    return false;
  }
  for (const auto& key : pending_) {
    auto it = values_.find(key);
    if (!db_->Write(key, it == values_.end() ? nullptr : &it->second)) {
      LogError("settings store: cannot save key \"" + key + "\": " + sqlite3_errmsg(db_->db.get()));
      db_->Exec("ROLLBACK");
      return false;
    }
  }
  if (!db_->Exec("COMMIT")) {
    LogError(std::string("settings store: cannot save: ") + sqlite3_errmsg(db_->db.get()));
    db_->Exec("ROLLBACK");
    return false;
  }
  pending_.clear();
  return true;
}

std::optional<PrefsValue> KeyValueStore::Transaction::Get(const std::string& key) {
  if (auto it = writes_.find(key); it != writes_.end()) return it->second;
  // This process's unsaved change is its newest word on the key.
  if (store_.pending_.count(key)) return store_.Remembered(key);
  if (store_.inTransaction_ && store_.db_) {
    std::optional<PrefsValue> fresh;
    if (store_.db_->ReadOne(key, fresh)) {
      if (!store_.pending_.count(key)) {
        if (fresh) store_.values_[key] = *fresh;
        else store_.values_.erase(key);
      }
      return fresh;
    }
    LogError("settings store: cannot read key \"" + key + "\": " + sqlite3_errmsg(store_.db_->db.get()));
  }
  return store_.Remembered(key);
}

std::string KeyValueStore::Transaction::GetString(const std::string& key, const std::string& defaultValue) {
  const auto value = Get(key);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? *text : defaultValue;
}

void KeyValueStore::Transaction::Set(const std::string& key, PrefsValue value) { writes_[key] = std::move(value); }

void KeyValueStore::Transaction::DeleteKey(const std::string& key) { writes_[key] = std::nullopt; }

bool KeyValueStore::Transact(const std::function<bool(Transaction&)>& change, IfNotWritten ifNotWritten) {
  if (active_) {
    // Part of the change already running: committed together with it.
    auto before = active_->writes_;
    if (!change(*active_)) active_->writes_ = std::move(before);
    return true;
  }
  Transaction transaction(*this);
  bool began = false;
  if (db_) {
    began = db_->Exec("BEGIN IMMEDIATE");
    if (!began) LogError(std::string("settings store: cannot start a change: ") + sqlite3_errmsg(db_->db.get()));
  }
  inTransaction_ = began;
  active_ = &transaction;
  const bool commit = change(transaction);
  active_ = nullptr;
  inTransaction_ = false;

  bool written = inMemory_;
  if (began && commit) {
    written = true;
    for (const auto& [key, value] : transaction.writes_) {
      if (!db_->Write(key, value ? &*value : nullptr)) {
        LogError("settings store: cannot save key \"" + key + "\": " + sqlite3_errmsg(db_->db.get()));
        written = false;
        break;
      }
    }
    if (written && !db_->Exec("COMMIT")) {
      LogError(std::string("settings store: cannot save: ") + sqlite3_errmsg(db_->db.get()));
      written = false;
    }
    if (!written) db_->Exec("ROLLBACK");
  } else if (began) {
    db_->Exec("ROLLBACK");
  }
  if (!commit) return began || inMemory_;
  if (!written && ifNotWritten == IfNotWritten::Drop) return false;

  const std::int64_t version = written && db_ ? db_->DataVersion() : -1;
  for (auto& [key, value] : transaction.writes_) {
    if (value) values_[key] = std::move(*value);
    else values_.erase(key);
    if (written) {
      pending_.erase(key);
      if (db_) versionAtRead_[key] = version;
    } else {
      pending_.insert(key);
    }
  }
  return written;
}

bool KeyValueStore::Refresh(const std::string& key) {
  if (!db_ || inTransaction_ || pending_.count(key)) return false;
  const std::int64_t version = db_->DataVersion();
  const auto seen = versionAtRead_.find(key);
  const std::int64_t last = seen == versionAtRead_.end() ? versionAtOpen_ : seen->second;
  if (version == last && version != -1) return false;
  std::optional<PrefsValue> fresh;
  if (!db_->ReadOne(key, fresh)) return false;
  versionAtRead_[key] = version;
  const auto it = values_.find(key);
  const bool changed = fresh ? (it == values_.end() || it->second != *fresh) : it != values_.end();
  if (fresh) values_[key] = std::move(*fresh);
  else values_.erase(key);
  return changed;
}

}  // namespace vt
