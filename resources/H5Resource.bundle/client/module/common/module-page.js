// The script every module page of the app's own shares: it shows the start data the page got,
// sends the page's request through the host's HTTP handler and calls the host's handlers.
// The page names its module in the script tag's data-module attribute.
var modulePage = {
  module: document.currentScript.dataset.module,
  initData: null,
  initCount: 0,
  answers: [],
  show: function (id, value) {
    document.getElementById(id).textContent = JSON.stringify(value, null, 1);
  },
  request: function (method, path, param) {
    lumoraBridge.callHandler('httpHandler', {method: method, path: path, param: param}, function (answer) {
      modulePage.answers.push(answer);
      modulePage.show('answer', answer);
    });
  },
  call: function (name, data) {
    if (data === undefined)
      lumoraBridge.callHandler(name);
    else
      lumoraBridge.callHandler(name, data);
  }
};
lumoraBridge.registerHandler('initPage', function (data, respond) {
  modulePage.initData = data;
  modulePage.initCount += 1;
  modulePage.show('init', data);
  respond({shown: true});
});
