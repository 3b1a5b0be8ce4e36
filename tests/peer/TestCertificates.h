#pragma once

#include <filesystem>

namespace tg::test {

// Keys and certificates made at run time by the openssl tool in a fresh
// folder, never committed: an authority of the test's own, a server
// certificate it signed for 127.0.0.1 and localhost, one it signed for another
// host name, and a self-signed one for 127.0.0.1.
struct TestCertificates {
    std::filesystem::path folder;
    std::filesystem::path authority;   // the authority's certificate, to trust
    std::filesystem::path serverCert, serverKey;
    std::filesystem::path otherHostCert, otherHostKey;
    std::filesystem::path selfSignedCert, selfSignedKey;

    // Made once per test program; throws when openssl fails.
    static const TestCertificates& Get();
};

} // namespace tg::test
