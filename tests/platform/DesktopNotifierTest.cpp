/*
 * Starts a private dbus-daemon in a temporary directory and points DBUS_SESSION_BUS_ADDRESS at it,
 * so that ReminderFile and DesktopNotifier talk to a bus the test controls. A reminder file with
 * one due and one future entry is written before ReminderFile().Initialize() runs. The recording
 * service answers Notify calls on its own thread, and the tests compare what it received with what
 * is still pending. The second test runs the same start with no bus address set, then with a bus
 * on which nobody owns the notification name.
 */
#include <gtest/gtest.h>
#include <dbus/dbus.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/ReminderFile.h"
#include "tests/platform/TempDataDir.h"
#include "tests/tools/ChildProcess.h"

// The reminders that came due while the game was away reach the desktop at the next start,
// over a real session bus (a dbus-daemon of the test's own) to a notification service of the
// test's own that records what it receives.
namespace {

struct Notice {
  std::string app, title, body;
};

// Serves org.freedesktop.Notifications on the bus at `address` until destroyed.
class RecordingNotificationService {
 public:
  // Registration has to come before the name request. With DO_NOT_QUEUE a name that is already
  // owned gives another reply at once, and ready() stays false. The thread starts last, when the
  // connection is set up and every member exists.
  explicit RecordingNotificationService(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    _bus = dbus_connection_open_private(address.c_str(), &error);
    if (_bus && dbus_bus_register(_bus, &error) &&
        dbus_bus_request_name(_bus, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
      _ready = true;
    dbus_error_free(&error);
    if (_ready) _thread = std::thread([this] { Serve(); });
  }
  ~RecordingNotificationService() {
    // Serve() uses _bus, so the thread is joined before the connection goes. A private connection
    // must be closed before its last reference is dropped.
    _stop = true;
    if (_thread.joinable()) _thread.join();
    if (_bus) {
      dbus_connection_close(_bus);
      dbus_connection_unref(_bus);
    }
  }
  bool ready() const { return _ready; }
  std::vector<Notice> received() {
    // Returns a copy made under the lock, so a test can read it while the thread keeps appending.
    std::lock_guard<std::mutex> guard(_lock);
    return _received;
  }

 private:
  void Serve() {
    while (!_stop) {
      // Waits at most 20 ms for traffic, so _stop is noticed soon even on a quiet bus.
      dbus_connection_read_write(_bus, 20);
      while (DBusMessage* m = dbus_connection_pop_message(_bus)) {
        if (dbus_message_is_method_call(m, "org.freedesktop.Notifications", "Notify")) {
          const char *app = "", *icon = "", *title = "", *body = "";
          dbus_uint32_t replaces = 0;
          // Reads only the leading arguments, in the order Notify sends them. The strings point
          // into the message, so they are copied into a Notice before the message is released.
          dbus_message_get_args(m, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &replaces, DBUS_TYPE_STRING,
                                &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID);
          {
            // Recorded before the reply goes out: a caller that waited for the reply finds its
            // notice in received().
            std::lock_guard<std::mutex> guard(_lock);
            _received.push_back({app, title, body});
          }
          DBusMessage* reply = dbus_message_new_method_return(m);
          // Only this thread changes the vector, so its size is read without the lock. The first
          // notice gets id 1, never 0.
          dbus_uint32_t id = static_cast<dbus_uint32_t>(_received.size());
          dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
          dbus_connection_send(_bus, reply, nullptr);
          dbus_connection_flush(_bus);
          dbus_message_unref(reply);
        }
        dbus_message_unref(m);
      }
    }
  }

  DBusConnection* _bus = nullptr;
  bool _ready = false;
  std::atomic<bool> _stop{false};
  std::thread _thread;
  std::mutex _lock;
  std::vector<Notice> _received;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    // The value is copied because setenv may invalidate the pointer from getenv. _had tells a
    // variable that was unset from one that was empty.
    if (const char* old = std::getenv(name)) _old = old, _had = true;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (_had) ::setenv(_name, _old.c_str(), 1);
    else ::unsetenv(_name);
  }

 private:
  // Kept as a pointer, so the name must outlive this object; the tests pass literals.
  const char* _name;
  std::string _old;
  bool _had = false;
};

// A session bus of the test's own: no service files, so nothing is started for a name
// nobody owns. Its address, or empty.
std::string StartBus(TempDataDir& work, std::unique_ptr<ChildProcess>& daemon) {
  TempDataDir::Write(work.File("bus.conf"),
                     "<busconfig><type>session</type><listen>unix:dir=" + work.path +
                         "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                         "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                         "<allow own=\"*\"/></policy></busconfig>");
  // --print-address=1 writes the address to standard output, where ReadLine picks it up, and
  // --nofork keeps the daemon itself as the child process.
  daemon = std::make_unique<ChildProcess>(
      std::vector<std::string>{"/usr/bin/dbus-daemon", "--config-file=" + work.File("bus.conf"), "--nofork",
                               "--print-address=1"},
      work.File("daemon.err"));
  return daemon->started() ? daemon->ReadLine() : "";
}

long long Now() { return static_cast<long long>(std::time(nullptr)); }

void WriteReminders(TempDataDir& dir) {
  // One reminder is a minute overdue; the other is an hour ahead, far enough not to come due
  // during the test.
  const std::string due = std::to_string(Now() - 60), later = std::to_string(Now() + 3600);
  TempDataDir::Write(dir.File(ReminderFile::FILE_NAME),
                     R"({"reminders":[{"fire_at":)" + due + R"(,"delay":259200,"title":"Come Back!!","message":"事件が待っています"},)" +
                         R"({"fire_at":)" + later + R"(,"delay":604800,"title":"Come Back!!","message":"later"}]})");
}

TEST(DesktopReminders, ADueReminderIsShownAtTheNextStartAndLeavesTheFileTheOthersStay) {
  TempDataDir work;
  std::unique_ptr<ChildProcess> daemon;
  std::string address = StartBus(work, daemon);
  ASSERT_FALSE(address.empty()) << TempDataDir::Read(work.File("daemon.err"));
  ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", address.c_str());
  // Declared after the daemon and the variable, so it is destroyed first and disconnects while the
  // bus still runs.
  RecordingNotificationService service(address);
  ASSERT_TRUE(service.ready());

  WriteReminders(work);
  ReminderFile().Initialize();
  auto notices = service.received();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].app, ReminderFile::APP_NAME);
  EXPECT_EQ(notices[0].title, "Come Back!!");
  EXPECT_EQ(notices[0].body, "事件が待っています");
  auto pending = ReminderFile::Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].message, "later");
  // Shown once: the next start has nothing due.
  ReminderFile().Initialize();
  // The service keeps its notices across both starts, so a repeat would make this 2.
  EXPECT_EQ(service.received().size(), 1u);

  // Text that is not UTF-8 reaches the service mended, not as a refused call.
  EXPECT_EQ(DesktopNotifier::Show("Zuiketsu", "t\xFF", "b"), DesktopNotifier::Result::Shown);
  // The lone byte FF becomes EF BF BD, the UTF-8 form of the replacement character U+FFFD.
  EXPECT_EQ(service.received().back().title, "t\xEF\xBF\xBD");
}

TEST(DesktopReminders, WithoutABusOrAServiceTheDueRemindersStayWithOneLogLine) {
  struct Case {
    const char* name;
    bool daemon;  // a bus with no notification service on it
  };
  for (const Case& c : {Case{"no bus", false}, Case{"no service", true}}) {
    SCOPED_TRACE(c.name);
    TempDataDir work;
    std::unique_ptr<ChildProcess> daemon;
    std::string address;
    if (c.daemon) {
      address = StartBus(work, daemon);
      ASSERT_FALSE(address.empty()) << TempDataDir::Read(work.File("daemon.err"));
    }
    // A null value removes the variable for the case without a bus.
    ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", c.daemon ? address.c_str() : nullptr);
    WriteReminders(work);
    // Drops the lines logged so far, so the counts below cover Initialize() alone.
    work.lines.clear();
    ReminderFile().Initialize();
    EXPECT_EQ(ReminderFile::Pending().size(), 2u);
    int stay = 0;
    // Each comparison adds 0 or 1, so stay counts the matching lines.
    for (const auto& line : work.lines) stay += line.find("came due stay in reminders.json") != std::string::npos;
    EXPECT_EQ(stay, 1);
    EXPECT_EQ(work.lines.size(), 2u) << "the file's place and the one line";
  }
}

}  // namespace
