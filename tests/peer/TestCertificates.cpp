/*
 * Makes throwaway TLS certificates with the openssl command line: an authority, two server
 * certificates signed by it, and a self-signed one. The first Get builds the whole set in a
 * temporary folder, later calls share it, and the folder goes when the process ends.
 */
#include "tests/peer/TestCertificates.h"

#include <cstdlib>
#include <system_error>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace tg::test {
namespace {

void Run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("openssl failed: " + command);
}

// For the shell, so that spaces in the temporary path do no harm; the path must not contain a
// single quote.
std::string Q(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

void Signed(const TestCertificates& c, const std::filesystem::path& cert, const std::filesystem::path& key,
            const std::string& host, const std::string& altNames) {
    const auto csr = c.folder / (host + ".csr");
    const auto ext = c.folder / (host + ".ext");
    std::ofstream(ext) << "subjectAltName=" << altNames << "\n";
    // The authority's certificate and key must exist before this runs. The names go in through the
    // extension file because "x509 -req" doesn't take them over from the request by default.
    Run("openssl req -newkey rsa:2048 -nodes -keyout " + Q(key) + " -out " + Q(csr) + " -subj /CN=" + host);
    Run("openssl x509 -req -in " + Q(csr) + " -CA " + Q(c.authority) + " -CAkey " + Q(c.folder / "ca.key") +
        " -CAcreateserial -days 2 -sha256 -extfile " + Q(ext) + " -out " + Q(cert));
}

TestCertificates Make() {
    TestCertificates c;
    // The process id keeps test programs running side by side out of each other's files.
    c.folder = std::filesystem::temp_directory_path() / ("tangocho-certs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(c.folder);
    c.authority = c.folder / "ca.pem";
    Run("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -sha256 -keyout " + Q(c.folder / "ca.key") + " -out " +
        Q(c.authority) + " -subj /CN=Tangocho-Test-Authority");
    c.serverCert = c.folder / "server.pem";
    c.serverKey = c.folder / "server.key";
    Signed(c, c.serverCert, c.serverKey, "localhost", "IP:127.0.0.1,DNS:localhost");
    c.otherHostCert = c.folder / "other.pem";
    c.otherHostKey = c.folder / "other.key";
    Signed(c, c.otherHostCert, c.otherHostKey, "other.invalid", "DNS:other.invalid");
    c.selfSignedCert = c.folder / "self.pem";
    c.selfSignedKey = c.folder / "self.key";
    // The names fit the local server, so what sets it apart from the server certificate is the
    // missing authority.
    Run("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -sha256 -keyout " + Q(c.selfSignedKey) + " -out " +
        Q(c.selfSignedCert) + " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:localhost");
    return c;
}

} // namespace

const TestCertificates& TestCertificates::Get() {
    struct Holder {
        TestCertificates certificates = Make();
        ~Holder() {
            std::error_code ignored;
            // Takes an error code so that a failed removal can't throw from a destructor.
            std::filesystem::remove_all(certificates.folder, ignored);
        }
    };
    static const Holder holder;
    return holder.certificates;
}

} // namespace tg::test
