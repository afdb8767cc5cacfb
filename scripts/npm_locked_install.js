// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
//
// Installs what a package-lock.json pins into node_modules/ beside it, as
// `npm ci` does for packages that run nothing at install, but without npm:
// Debian's npm brings nearly 400 packages to a fresh machine, and the
// browser tests' driver needs none of them. Each package's tarball is
// fetched from the npm registry at the address the lock implies and is kept
// only if its SHA-512 is the one the lock records; a package that wants an
// install script run is refused.
//
//   node npm_locked_install.js PINS_FOLDER INSTALL_FOLDER
//
// PINS_FOLDER holds package.json and package-lock.json; they are copied to
// INSTALL_FOLDER and its node_modules/ is made anew, unless it already
// holds what this lock pins. A package's programs are at the paths its
// package.json names (node_modules/<name>/<path>), run with node.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const https = require('https');
const path = require('path');
const { spawnSync } = require('child_process');

const registry = 'https://registry.npmjs.org';

function download(address, redirects = 5) {
  return new Promise((resolve, reject) => {
    https.get(address, (response) => {
      const { statusCode, headers } = response;
      if (statusCode >= 300 && statusCode < 400 && headers.location && redirects > 0) {
        response.resume();
        resolve(download(new URL(headers.location, address).href, redirects - 1));
        return;
      }
      if (statusCode !== 200) {
        response.resume();
        reject(new Error(`${address}: HTTP ${statusCode}`));
        return;
      }
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve(Buffer.concat(chunks)));
      response.on('error', reject);
    }).on('error', (error) => reject(new Error(`${address}: ${error.message}`)));
  });
}

// The package's name from its place in the lock: node_modules/a, or
// node_modules/@scope/a, possibly under another package's node_modules.
function nameOf(place) {
  return place.slice(place.lastIndexOf('node_modules/') + 'node_modules/'.length);
}

function tarballAddress(name, version) {
  const base = name.startsWith('@') ? name.split('/')[1] : name;
  return `${registry}/${name}/-/${base}-${version}.tgz`;
}

function fitsThisMachine(entry) {
  const allows = (list, value) => !list || list.includes(value)
    || (list.every((item) => item.startsWith('!')) && !list.includes(`!${value}`));
  return allows(entry.os, process.platform) && allows(entry.cpu, process.arch);
}

async function install(folder, place, entry) {
  const name = nameOf(place);
  if (entry.hasInstallScript) {
    throw new Error(`${name} ${entry.version} wants an install script run; use npm ci`);
  }
  const [algorithm, expected] = (entry.integrity || '').split('-');
  if (algorithm !== 'sha512' || !expected) {
    throw new Error(`${name} ${entry.version}: the lock gives no SHA-512 to check it by`);
  }
  const address = entry.resolved || tarballAddress(name, entry.version);
  const tarball = await download(address);
  const actual = crypto.createHash('sha512').update(tarball).digest('base64');
  if (actual !== expected) {
    throw new Error(`${address}: its SHA-512 is not the one the lock records`);
  }
  const target = path.join(folder, place);
  fs.rmSync(target, { recursive: true, force: true });
  fs.mkdirSync(target, { recursive: true });
  const tar = spawnSync('tar', ['-xzf', '-', '-C', target, '--strip-components=1', '--no-same-owner'],
    { input: tarball });
  if (tar.status !== 0) throw new Error(`${name}: tar failed: ${tar.stderr}`);
}

function sameFile(a, b) {
  return fs.existsSync(a) && fs.existsSync(b) && fs.readFileSync(a).equals(fs.readFileSync(b));
}

async function main() {
  const [pins, folder] = process.argv.slice(2);
  if (!pins || !folder) {
    console.error('usage: node npm_locked_install.js PINS_FOLDER INSTALL_FOLDER');
    process.exit(2);
  }
  const lockFile = path.join(folder, 'package-lock.json');
  if (sameFile(path.join(pins, 'package-lock.json'), path.join(folder, 'node_modules', '.package-lock.json'))) return;
  fs.mkdirSync(folder, { recursive: true });
  for (const file of ['package.json', 'package-lock.json']) {
    fs.copyFileSync(path.join(pins, file), path.join(folder, file));
  }
  const lock = JSON.parse(fs.readFileSync(lockFile, 'utf8'));
  if (lock.lockfileVersion < 2 || !lock.packages) throw new Error(`${lockFile}: a lockfile of version 2 or later is needed`);
  const places = Object.keys(lock.packages)
    .filter((place) => place !== '' && !lock.packages[place].link)
    .filter((place) => fitsThisMachine(lock.packages[place]) || !lock.packages[place].optional);
  fs.rmSync(path.join(folder, 'node_modules'), { recursive: true, force: true });
  for (const place of places) await install(folder, place, lock.packages[place]);
  // As npm ci leaves it: what was installed, for the next run to compare.
  fs.mkdirSync(path.join(folder, 'node_modules'), { recursive: true });
  fs.copyFileSync(lockFile, path.join(folder, 'node_modules', '.package-lock.json'));
}

main().catch((error) => {
  console.error(`npm_locked_install: ${error.message}`);
  process.exit(1);
});
