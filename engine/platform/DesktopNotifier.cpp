/*
 * Sends one notice over a short-lived connection to the session bus and waits for the service's
 * reply. Show connects and registers, builds the Notify call with AppendNotify, blocks for the
 * answer and then releases everything. NoBus means that no usable connection was made; Failed
 * means that the call could not be built or was not answered with success. The calling thread is
 * held for the whole exchange.
 */
#include "engine/platform/DesktopNotifier.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdlib>

#include "engine/core/Utf8Text.h"

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

// The bus refuses text that is not UTF-8 (and libdbus aborts on it): broken bytes become
// the replacement character.
std::string Valid(std::string text) {
  Utf8Text::ReplaceInvalid(text);
  return text;
}

// libdbus takes the address of the char pointer, not the pointer itself, and copies the text into
// the message. The text must already be valid UTF-8, so outside strings pass through Valid first.
bool AppendString(DBusMessageIter* iter, const std::string& text) {
  const char* p = text.c_str();
  return dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &p);
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
bool AppendNotify(DBusMessage* m, const std::string& app, const std::string& title, const std::string& body) {
  // The arguments must be appended in exactly this order and with these types, since they form the
  // signature the service checks.
  DBusMessageIter args, actions, hints;
  dbus_message_iter_init_append(m, &args);
  // 0 asks for a new notice instead of replacing an earlier one.
  dbus_uint32_t replaces = 0;
  dbus_int32_t expire = -1;  // the service's own default
  bool ok = AppendString(&args, app) && dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
            AppendString(&args, "") && AppendString(&args, title) && AppendString(&args, body);
  // An empty array still has to be opened with its element type and closed, or the signature would
  // lack it.
  ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
       dbus_message_iter_close_container(&args, &actions);
  ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
       dbus_message_iter_close_container(&args, &hints);
  return ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
}
}  // namespace

DesktopNotifier::Result DesktopNotifier::Show(const std::string& appName, const std::string& title,
                                              const std::string& body, std::string* why) {
  // Fills `why` only when the caller passed one, and returns the result so that a failure can end
  // the function in one statement.
  auto fail = [why](Result r, std::string reason) {
    if (why) *why = std::move(reason);
    return r;
  };
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return fail(Result::NoBus, "no session bus (DBUS_SESSION_BUS_ADDRESS is not set)");

  DBusError error;
  dbus_error_init(&error);
  // A private connection of its own to the address the environment names now (libdbus
  // would keep the first session address it saw for the whole process), closed when done.
  DBusConnection* bus = dbus_connection_open_private(address, &error);
  // A privately opened connection has no name on the bus until it is registered, and it must be
  // closed before its last reference is dropped.
  if (bus && !dbus_bus_register(bus, &error)) {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    bus = nullptr;
  }
  // Reached when either opening or registering failed; `error` holds the reason from whichever it
  // was.
  if (!bus) {
    std::string reason = std::string("no session bus (") + (error.message ? error.message : "cannot connect") + ")";
    dbus_error_free(&error);
    return fail(Result::NoBus, reason);
  }
  // With this setting on, libdbus ends the process when the bus goes away, which would take the
  // game down with it.
  dbus_connection_set_exit_on_disconnect(bus, FALSE);
  Result result = Result::Failed;
  std::string reason;
  // The service uses the same name for its bus address and its interface, so kService appears
  // twice.
  DBusMessage* call = dbus_message_new_method_call(kService, kPath, kService, "Notify");
  if (!call || !AppendNotify(call, Valid(appName), Valid(title), Valid(body))) {
    reason = "out of memory";
  } else {
    // Blocks for up to TIMEOUT_MS (2 seconds). An error reply from the service also comes back as
    // null, with `error` filled in.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, TIMEOUT_MS, &error);
    if (reply) {
      result = Result::Shown;
      dbus_message_unref(reply);
    } else {
      reason = std::string("the notification service did not take it (") +
               (error.message ? error.message : "no answer") + ")";
      dbus_error_free(&error);
    }
  }
  // `call` is null when the message could not be created.
  if (call) dbus_message_unref(call);
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
  // On success `why` is left untouched.
  return result == Result::Shown ? result : fail(result, reason);
}
