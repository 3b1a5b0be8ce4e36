#pragma once

#include <curl/curl.h>

namespace tg {

// libcurl's functions, from the library loaded on a thread of its own at start
// instead of linked: it brings some twenty-five libraries (TLS, IDN, LDAP,
// SSH, Kerberos...) whose loading before main cost every start about 8 ms, and
// the first transfer is asked for only once the first screen is being built.
struct CurlLibrary {
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_reset) easy_reset;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_escape) easy_escape;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_free) free;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_type) mime_type;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;

    // Starts loading the library, and setting it up for the process, while
    // the caller goes on; Get waits for it. Once per process.
    static void LoadInBackground();
    // Waits for a background load that Get has not taken yet.
    static void AwaitBackground();
    // Whether a background load has started and is not done: Get would wait.
    static bool Loading();
    // Loaded and set up once and kept; null, logged once, when the library
    // or one of its functions is missing. Main thread.
    static const CurlLibrary* Get();
    // Once the process's last handle is gone, at exit: undoes the set-up if
    // the library was taken.
    static void CleanUp();
};

} // namespace tg
