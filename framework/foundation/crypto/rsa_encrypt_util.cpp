/*
 * Makes RSA key pairs, writes and reads them as XML texts, and encrypts and decrypts with them.
 * One table of members drives both WriteKey and ReadKey, so the texts and OpenSSL's parameters
 * stay in step. Each Encrypt or Decrypt call parses its key text anew and hands the key to Run,
 * along with the two OpenSSL functions that make the difference between them.
 */
#include "framework/foundation/crypto/rsa_encrypt_util.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "framework/foundation/crypto/base64_encode_util.h"
#include "framework/foundation/crypto/openssl_support.h"
#include "platform/base/prelude.h"

namespace banyox::RSAEncryptUtil {
namespace {

using Key = OpenSslPtr<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = OpenSslPtr<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Number = OpenSslPtr<BIGNUM, BN_clear_free>;

constexpr int kKeyBytes = 256;

struct Member {
    std::string_view element;
    const char* parameter;
    int width;  // in bytes; other readers of this form insist on it
};

// The modulus and exponent must stay first, since kPublicMembers is the first two entries of this
// table.
constexpr Member kPrivateMembers[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N, kKeyBytes},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E, 3},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, kKeyBytes / 2},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, kKeyBytes / 2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, kKeyBytes / 2},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, kKeyBytes / 2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, kKeyBytes / 2},
    {"D", OSSL_PKEY_PARAM_RSA_D, kKeyBytes},
};
constexpr std::span<const Member> kPublicMembers(kPrivateMembers, 2);

std::string WriteKey(const Key& key, std::span<const Member> members) {
    std::string xml = "<RSAKeyValue>";
    for (const Member& member : members) {
        BIGNUM* fetched = nullptr;
        CheckOpenSsl(EVP_PKEY_get_bn_param(key.get(), member.parameter, &fetched), "Writing an RSA key");
        // Given a null pointer, OpenSSL allocates the number and the caller owns it. Number wipes
        // and frees it, even when a later check throws.
        const Number number(fetched);
        Bytes bytes(static_cast<std::size_t>(member.width));
        // Pads with zeros on the left up to the width, and fails when the number does not fit. The
        // exponent 65537 becomes the bytes 1, 0, 1, written as "AQAB".
        CheckOpenSsl(BN_bn2binpad(number.get(), bytes.data(), member.width) > 0, "Writing an RSA key");
        xml += Format("<{0}>{1}</{0}>", member.element, Base64EncodeUtil::Base64EncodeString(bytes));
    }
    return xml + "</RSAKeyValue>";
}

Number ReadMember(std::string_view xml, std::string_view element) {
    const std::string open = Format("<{0}>", element);
    const std::size_t start = xml.find(open);
    const std::size_t end = xml.find(Format("</{0}>", element), start);
    // One test covers both tags: when the opening one is missing, start is npos and the search
    // from there finds nothing either.
    if (end == std::string_view::npos) throw Error(Format("The RSA key has no {0}", element));
    const Bytes bytes = Base64EncodeUtil::Base64DecodeBytes(xml.substr(start + open.size(), end - start - open.size()));
    return Number(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

Key ReadKey(std::string_view xml, std::span<const Member> members, int selection) {
    const OpenSslPtr<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    std::vector<Number> numbers;  // the builder only points at them
    for (const Member& member : members) {
        // Growth of the vector moves the owning pointers, not the numbers themselves, so the
        // builder's pointers stay valid.
        const Number& number = numbers.emplace_back(ReadMember(xml, member.element));
        CheckOpenSsl(builder && number && OSSL_PARAM_BLD_push_BN(builder.get(), member.parameter, number.get()),
                     "Reading an RSA key");
    }
    // The values are copied into the parameters here, so the numbers must live until this line.
    const OpenSslPtr<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    CheckOpenSsl(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
                     EVP_PKEY_fromdata(context.get(), &key, selection, parameters.get()) > 0,
                 "Reading an RSA key");
    return Key(key);
}

Bytes Run(const Key& key, ByteView data, decltype(EVP_PKEY_encrypt_init)* start, decltype(EVP_PKEY_encrypt)* step) {
    const KeyContext context(EVP_PKEY_CTX_new(key.get(), nullptr));
    Bytes output(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())));
    // Goes in as the buffer's capacity and comes back as the bytes written: 256 for encryption
    // with a 2048-bit key, fewer for decryption. The padding takes at least 11 bytes, which limits
    // the input of Encrypt to 245.
    std::size_t length = output.size();
    CheckOpenSsl(context && start(context.get()) > 0 &&
                     EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
                     step(context.get(), output.data(), &length, data.data(), data.size()) > 0,
                 "RSA");
    output.resize(length);
    return output;
}

}  // namespace

void GenerateKey(std::string& privateKey, std::string& publicKey) {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t{kKeyBytes * CHAR_BIT}));
    CheckOpenSsl(key != nullptr, "Making an RSA key");
    privateKey = WriteKey(key, kPrivateMembers);
    publicKey = WriteKey(key, kPublicMembers);
}

Bytes Encrypt(ByteView data, std::string_view publicKey) {
    return Run(ReadKey(publicKey, kPublicMembers, EVP_PKEY_PUBLIC_KEY), data, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

// Needs all eight members, so a public key text fails at the missing P.
Bytes Decrypt(ByteView data, std::string_view privateKey) {
    return Run(ReadKey(privateKey, kPrivateMembers, EVP_PKEY_KEYPAIR), data, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

}  // namespace banyox::RSAEncryptUtil
